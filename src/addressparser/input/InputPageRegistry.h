#pragma once

#include <QList>
#include <QString>
#include <functional>

class DataInputTarget;
class InputPageOwner;
class PreferenceStore;
class QWidget;

/// A built input page: the widget for its tab and, when the page takes
/// captured text, its data input (none for the exhibitor list, which is
/// filled by pasting a list address).
struct InputPage {
    QWidget* widget = nullptr;
    DataInputTarget* dataInput = nullptr;
};

/// One input page the main view may offer as an input tab.
struct InputPageEntry {
    /// Boolean preference that switches the page on ("true").
    QString switchKey;
    /// Message key of the tab's caption (main bundle).
    QString captionKey;
    /// Builds the page as a new child of `parent` (the tab folder's page
    /// holder). The page hands chosen rows to `owner`, which must outlive it.
    /// The widget owns everything of the page: deleting it ends the page
    /// (the character-separated page then stores its separators).
    std::function<InputPage(QWidget* parent, InputPageOwner* owner)> create;
};

/// The one list of the main view's extra input pages, in tab order (after
/// the raw input and grid); the switches are in ImportPreferenceKeys.h:
///   1. KlickTel list     "IMPORT_KLICKTEL_ENABLED"                          "DataInput_KlickTel"
///   2. vCard table       "IMPORT_VCARD_ENABLED"                             "DataInput_VCard"
///   3. CSV table         "IMPORT_CHARACTER_SEPARATED_VALUES_TABLE_ENABLED"  "DataInput_CharacterSeparatedValuesTable"
///   4. exhibitor list    "IMPORT_CPD_EXHIBITOR_LIST_ENABLED"                "DataInput_CPD_ExhibitorList"
///
/// How the main view uses it: for each entry of enabledEntries(store), add a
/// tab captioned AddressParserMessages::getString(captionKey), call
/// create(tabPage, view) and add a non-null dataInput to the view's data
/// inputs, so that captured text reaches the selected tab's page.
class InputPageRegistry {
public:
    static const QList<InputPageEntry>& entries();
    /// The entries whose switch is on in `store`, in tab order.
    static QList<InputPageEntry> enabledEntries(const PreferenceStore& store);
    /// The entry with this switch key; null create when there is none.
    static InputPageEntry entry(const QString& switchKey);
};
