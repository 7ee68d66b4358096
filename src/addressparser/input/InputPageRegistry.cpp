/*
 * Holds the table of extra input pages and the functions that build them. A caller picks entries
 * by their switches and calls create on each one; the builder makes a holder widget with a page
 * object inside, lets the page build its contents there and returns both. The holder is the only
 * thing to delete, as it owns the page.
 */
#include "InputPageRegistry.h"

#include "CharacterSeparatedValuesTable.h"
#include "ImportPreferenceKeys.h"
#include "KlickTelInputPage.h"
#include "KlickTelTablePage.h"
#include "VCardInputView.h"
#include "util/PreferenceStore.h"

#include <QGridLayout>
#include <QWidget>

namespace {

// The page's holder: a grid that gives the page's table all the room. The
// page object is its first child, so it goes before the widgets do and can
// still read them.
template <typename Page>
std::pair<QWidget*, Page*> makeHolder(QWidget* parent, InputPageOwner* owner, const char* name)
{
    auto* holder = new QWidget(parent);
    holder->setObjectName(QString::fromLatin1(name));
    // The layout is installed on the holder before any page builds its contents, because the
    // builders and the pages place their widgets in it.
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    return {holder, new Page(owner, holder)};
}

InputPage createKlickTelPage(QWidget* parent, InputPageOwner* owner)
{
    auto [holder, page] = makeHolder<KlickTelInputPage>(parent, owner, "klickTelInputPage");
    page->createContents(holder);
    return {holder, page};
}

InputPage createVCardPage(QWidget* parent, InputPageOwner* owner)
{
    auto [holder, page] = makeHolder<VCardInputView>(parent, owner, "vCardInputHolder");
    // The cast holds because makeHolder has just given the holder a QGridLayout. This page returns
    // its widget unplaced, while the KlickTel pages put their table into the grid themselves.
    static_cast<QGridLayout*>(holder->layout())->addWidget(page->createContents(holder), 0, 0);
    return {holder, page};
}

InputPage createCsvPage(QWidget* parent, InputPageOwner* owner)
{
    auto [holder, page] = makeHolder<CharacterSeparatedValuesTable>(parent, owner, "csvInputPage");
    static_cast<QGridLayout*>(holder->layout())->addWidget(page->createContents(holder), 0, 0);
    return {holder, page};
}

InputPage createExhibitorListPage(QWidget* parent, InputPageOwner* owner)
{
    auto [holder, page] = makeHolder<KlickTelTablePage>(parent, owner, "exhibitorListPage");
    page->createContents(holder);
    // KlickTelTablePage is not a DataInputTarget, so there is no data input to return; the page
    // lives on as the holder's child.
    return {holder, nullptr};
}

} // namespace

const QList<InputPageEntry>& InputPageRegistry::entries()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<InputPageEntry> all{
        {QString::fromLatin1(ImportPreferenceKeys::IMPORT_KLICKTEL_ENABLED), QStringLiteral("DataInput_KlickTel"),
         createKlickTelPage},
        {QString::fromLatin1(ImportPreferenceKeys::IMPORT_VCARD_ENABLED), QStringLiteral("DataInput_VCard"), createVCardPage},
        {QString::fromLatin1(ImportPreferenceKeys::IMPORT_CHARACTER_SEPARATED_VALUES_TABLE_ENABLED),
         QStringLiteral("DataInput_CharacterSeparatedValuesTable"), createCsvPage},
        {QString::fromLatin1(ImportPreferenceKeys::IMPORT_CPD_EXHIBITOR_LIST_ENABLED),
         QStringLiteral("DataInput_CPD_ExhibitorList"), createExhibitorListPage},
    };
    return all;
}

QList<InputPageEntry> InputPageRegistry::enabledEntries(const PreferenceStore& store)
{
    QList<InputPageEntry> enabled;
    for (const InputPageEntry& entry : entries()) {
        // The switches are read on each call; a list returned earlier does not follow a later
        // change of the store.
        if (store.getBoolean(entry.switchKey))
            enabled.append(entry);
    }
    return enabled;
}

InputPageEntry InputPageRegistry::entry(const QString& switchKey)
{
    for (const InputPageEntry& entry : entries()) {
        if (entry.switchKey == switchKey)
            return entry;
    }
    // An unknown key gives an entry with empty strings and an empty create. Calling that would
    // throw std::bad_function_call, so test it first.
    return {};
}
