/*
 * Holds the text removal entries in memory between the preference store and the table.
 * createContents builds the table, reads the entries and shows them; New, Remove and cell edits
 * then change m_list alone, and performOk writes it back. After entries are added or removed,
 * refresh() has to rebuild the rows and updateNewButton() has to check the limit again; a changed
 * field needs just refreshCells().
 */
#include "TextRemovalPreferencePage.h"

#include "EntryInputDialog.h"
#include "FlagComparator.h"
#include "SettingsListTable.h"
#include "RowListModel.h"
#include "util/JavaString.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"
#include "viewutils/RowElement.h"
#include "viewutils/TableColumnSorter.h"
#include "viewutils/ModalRun.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>

namespace {
QString msg(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}
QStringList properties()
{
    return {msg("TextRemovalPreferencePage_Active"), msg("TextRemovalPreferencePage_CaseSensitive"),
            msg("TextRemovalPreferencePage_Text")};
}
} // namespace

TextRemovalPreferencePage::TextRemovalPreferencePage()
    : m_properties(properties()), m_modifier(this, m_properties),
      m_labels([](const TextRemovalSettings& entry, int) { return entry.getText().isNull() ? QStringLiteral("") : entry.getText(); },
               {0, 1},
               [](const TextRemovalSettings& entry, int column) { return column == 0 ? entry.isActive() : entry.isCaseSensitive(); })
{
    setDescription(msg("TextRemovalPreferencePage_Description"));
}

// The table goes first, while the editors, labels and modifier it works with still exist, since
// members are destroyed only after this body. If its Qt parent has already deleted it, the
// QPointer is null and nothing happens.
TextRemovalPreferencePage::~TextRemovalPreferencePage()
{
    if (m_table)
        delete m_table.data();
}

QWidget* TextRemovalPreferencePage::createContents(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    auto* layout = new QGridLayout(composite);
    // Sets m_table, which the next call needs.
    m_tablePart.createControl(composite);
    const auto buttons = SettingsListTable::placeTableAndButtons(
        layout, m_table, 0, msg("TextRemovalPreferencePage_New"), msg("TextRemovalPreferencePage_Remove"),
        [this]() { newPressed(); }, [this]() { removeSelected(); }, true);
    m_new = buttons.newButton;
    m_remove = buttons.removeButton;

    // Clearing first keeps entries from doubling if the contents are built again.
    m_list.clear();
    if (PreferenceStore* prefs = getPreferenceStore())
        m_list.append(TextRemovalSettings::read(*prefs));
    refresh();
    updateNewButton();
    return composite;
}

void TextRemovalPreferencePage::refresh()
{
    m_tablePart.refresh();
}

void TextRemovalPreferencePage::refreshCells()
{
    if (m_viewer)
        m_viewer->refresh();
}

void TextRemovalPreferencePage::updateNewButton()
{
    if (m_new)
        m_new->setEnabled(m_list.size() < MAX_ENTRIES);
}

void TextRemovalPreferencePage::newPressed()
{
    EntryInputDialog dialog(m_new ? m_new->window() : nullptr, msg("TextRemovalPreferencePage_NewTextRemoval"),
                            msg("TextRemovalPreferencePage_Please_input_a_text_removal_value"), QStringLiteral(""));
    // A cancelled dialog or a null value adds nothing.
    if (ModalRun::exec(dialog) == QDialog::Accepted && !dialog.getValue().isNull())
        addEntry(dialog.getValue());
}

void TextRemovalPreferencePage::addEntry(const QString& text)
{
    // The entry's constructor trims; what was typed is kept until saved.
    TextRemovalSettings entry;
    entry.setText(text);
    m_list.append(entry);
    refresh();
    updateNewButton();
}

void TextRemovalPreferencePage::removeSelected()
{
    // row points into m_list itself, because removeRow compares addresses; it must not be used
    // after the removal.
    if (const TextRemovalSettings* row = SettingsListTable::selectedRow<TextRemovalSettings>(m_table))
        SettingsListTable::removeRow(m_list, row);
    // Switched off by hand, as rebuilding the rows can drop the selection without a selection
    // event.
    m_remove->setEnabled(false);
    refresh();
    updateNewButton();
}

bool TextRemovalPreferencePage::performOk()
{
    if (PreferenceStore* prefs = getPreferenceStore())
        TextRemovalSettings::write(m_list, *prefs);
    return true;
}
