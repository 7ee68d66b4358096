#pragma once

#include "DataInputTarget.h"
#include "lists/KlickTelRow.h"

#include <QComboBox>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTableWidget>
#include <functional>
#include <memory>

class CsvDataTable;
class InputPageOwner;
class ListenerBase;
class PreferenceStore;
class QWidget;

/// Writes a separator combo's items (as a name list) and its selection index
/// under the page's two preference keys; without a combo or store, nothing.
class SeparatorListSaver {
public:
    explicit SeparatorListSaver(PreferenceStore* store) : m_store(store) {}
    void save(const QComboBox* combo) const;

private:
    PreferenceStore* m_store;
};

/// The character-separated input page: Load CSV-File, the separator combo
/// (its list kept in the preferences), Reset Separators, help, and the
/// table. Captured, pasted, dropped or loaded text fills the table; a chosen
/// row is parsed by the main view.
class CharacterSeparatedValuesTable : public QObject, public DataInputTarget {
    Q_OBJECT
public:
    static constexpr const char* SEPARATOR_LIST_KEY = "characterSeparatedValuesTable.separatorList";
    static constexpr const char* SEPARATOR_INDEX_KEY = "characterSeparatedValuesTable.separatorIndex";

    /// Reads the whole text of a file the user picks; null when none is
    /// read (each failure is reported by the reader itself).
    using FileReader = std::function<QString(QWidget* parent)>;

    explicit CharacterSeparatedValuesTable(InputPageOwner* mainView, QObject* parent = nullptr);
    /// Writes the combo's separators and selection into the preferences
    /// (the combo still exists here).
    ~CharacterSeparatedValuesTable() override;

    QWidget* createContents(QWidget* parent);
    void setText(const QString& text);
    void setCapturedText(const QString& text) override { setText(text); }
    void clear() override;
    void parseSelectedRow();

    QList<CsvTableRow>& getRows() { return m_rows; }
    QComboBox* getSeparatorCombo() const { return m_separatorCombo; }
    PreferenceStore* getPreferenceStore() const { return m_store; }
    CsvDataTable* getCsvTable() const { return m_csvTable.get(); }
    static QStringList getDefaultSeparators();
    /// The combo's index when its text is that item's text, else -1 (an
    /// editable combo keeps its index while the user types).
    static int selectedIndex(const QComboBox* combo);

    /// The reader behind Load CSV-File; the default asks with a file dialog.
    static void setFileReader(FileReader reader);

    void loadFile();
    void resetSeparators();
    void saveSeparators();

private:
    InputPageOwner* m_mainView;
    QList<CsvTableRow> m_rows;
    PreferenceStore* m_store;
    QPointer<QComboBox> m_separatorCombo;
    QPointer<QTableWidget> m_table;
    std::unique_ptr<CsvDataTable> m_csvTable;
    std::shared_ptr<ListenerBase> m_loadListener;
    std::shared_ptr<ListenerBase> m_resetListener;
    std::shared_ptr<ListenerBase> m_helpListener;
};
