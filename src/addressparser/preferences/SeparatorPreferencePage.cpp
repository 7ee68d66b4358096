/*
 * Holds the separators in a working list between the preference store and the table.
 * createContents parses the stored XML into entries, New, Remove and the defaults change the list,
 * and performOk turns it back into XML. The table is built before the list is filled, so a refresh
 * has to follow each time entries are added or removed here.
 */
#include "SeparatorPreferencePage.h"

#include "EntryInputDialog.h"
#include "ExportPreferencePage.h"
#include "SettingsListTable.h"
#include "addressparser/parser/AddressLineSplitter.h"
#include "util/Messages.h"
#include "util/PartReader.h"
#include "util/PartWriter.h"
#include "util/PreferenceStore.h"
#include "util/XmlListCodec.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/ModalRun.h"

#include <QGridLayout>
#include <QItemSelectionModel>

namespace {
QString msg(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}
// The key that createContents reads and performOk writes; both must use the same one, or saved
// separators would not come back.
const QString kSeparators = QStringLiteral("address_separators");
} // namespace

SeparatorPreferencePage::SeparatorPreferencePage()
{
    setDescription(msg("SeparatorPreferencePage_Description"));
}

// Wraps each name the codec returns in an entry of its own, keeping order and duplicates.
QList<SingleFieldHolder> SeparatorPreferencePage::parse(const QString& xml)
{
    NameAttributeReader reader;
    QList<SingleFieldHolder> entries;
    for (const QString& name : XmlListCodec::parseList<QString>(reader, xml))
        entries.append(SingleFieldHolder(name));
    return entries;
}

QWidget* SeparatorPreferencePage::createContents(QWidget* parent)
{
    const auto page = SettingsListTable::createListPage(
        parent, [this](QWidget* composite) { return m_table.createControl(composite); },
        msg("SeparatorPreferencePage_New"), msg("SeparatorPreferencePage_Remove"),
        [this]() { m_addListener.widgetSelected(SelectionEvent{m_new}); },
        [this]() { m_removeListener.widgetSelected(SelectionEvent{m_remove}); },
        [this](QTableView* table) { m_selectionListener.widgetSelected(SelectionEvent{table}); });
    m_new = page.buttons.newButton;
    m_remove = page.buttons.removeButton;

    // Emptied first, so that a second call does not double the entries.
    m_list.clear();
    if (PreferenceStore* prefs = getPreferenceStore())
        m_list.append(parse(prefs->getString(kSeparators)));
    m_table.refresh();
    updateNewButton();
    return page.composite;
}

void SeparatorPreferencePage::updateNewButton()
{
    // With 49 entries New is on, with 50 it is off.
    if (m_new)
        m_new->setEnabled(m_list.size() < MAX_ENTRIES);
}

void SeparatorPreferencePage::newPressed()
{
    EntryInputDialog dialog(m_new ? m_new->window() : nullptr, msg("SeparatorPreferencePage_New_Separator"),
                            msg("SeparatorPreferencePage_Please_input_a_separator_value"), QStringLiteral(""));
    // An accepted null value adds nothing. Other text is passed on without the trimming that a
    // cell edit does, so a separator with blanks around it is not cut here.
    if (ModalRun::exec(dialog) == QDialog::Accepted && !dialog.getValue().isNull())
        addEntry(dialog.getValue());
}

void SeparatorPreferencePage::addEntry(const QString& value)
{
    m_list.append(SingleFieldHolder(value));
    m_table.refresh();
    updateNewButton();
}

void SeparatorPreferencePage::removeSelected()
{
    SettingsListTable::removeSelectedRow(m_list, m_table.getViewer());
    // Needs the button made by createContents; it stays off until a row is selected again.
    m_remove->setEnabled(false);
    m_table.refresh();
    updateNewButton();
}

bool SeparatorPreferencePage::performOk()
{
    PreferenceStore* prefs = getPreferenceStore();
    // Without a store the page still reports success, but saves nothing and leaves the main view
    // as it is.
    if (prefs == nullptr)
        return true;
    QStringList values;
    for (const SingleFieldHolder& entry : m_list)
        values.append(entry.getValue());
    // A value-less entry becomes a part without "name".
    prefs->setValue(kSeparators, XmlListCodec::toNameListXml(values));
    // The main view's separator combo follows at once, also on Apply.
    ExportPreferencePage::refreshSettings();
    return true;
}

void SeparatorPreferencePage::performDefaults()
{
    // The choices of AddressLineSplitter replace the user's entries in the list; the store gets
    // them with performOk.
    m_list.clear();
    for (const QString& separator : AddressLineSplitter::SEPARATOR_CHOICES())
        m_list.append(SingleFieldHolder(separator));
    m_table.refresh();
    updateNewButton();
    ParserPageBase::performDefaults();
}
