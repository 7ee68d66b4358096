/*
 * Keeps the user's pairs in one working list, which the table is given by address. createContents
 * builds the widgets first and then fills the list from the preference store; New and Remove
 * change only that list, and performOk writes it back. Wherever the page changes the list's
 * length, it refreshes the table and then rechecks the New button.
 */
#include "SalutationPreferencePage.h"

#include "ExportPreferencePage.h"
#include "SettingsListTable.h"
#include "SalutationTitleInputDialog.h"
#include "addressparser/model/SalutationListStore.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/ModalRun.h"

#include <QGridLayout>
#include <QItemSelectionModel>

namespace {
QString msg(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}
} // namespace

SalutationPreferencePage::SalutationPreferencePage()
{
    setDescription(msg("SalutationPreferencePage_Description"));
}

QWidget* SalutationPreferencePage::createContents(QWidget* parent)
{
    const auto page = SettingsListTable::createListPage(
        parent, [this](QWidget* composite) { return m_table.createControl(composite); },
        msg("SalutationPreferencePage_New"), msg("SalutationPreferencePage_Remove"),
        [this]() { m_addListener.widgetSelected(SelectionEvent{m_new}); },
        [this]() { m_removeListener.widgetSelected(SelectionEvent{m_remove}); },
        [this](QTableView* table) { m_selectionListener.widgetSelected(SelectionEvent{table}); });
    // The click lambdas read m_new and m_remove through the page when they run, so setting both
    // only now is early enough.
    m_new = page.buttons.newButton;
    m_remove = page.buttons.removeButton;

    // Emptied first, so that building the contents again does not add the stored pairs a second
    // time.
    m_list.clear();
    if (PreferenceStore* prefs = getPreferenceStore())
        m_list.append(SalutationListStore::load(*prefs));
    m_table.refresh();
    updateNewButton();
    return page.composite;
}

void SalutationPreferencePage::updateNewButton()
{
    // The 500th entry turns New off, and removing one turns it on again; addEntry itself does not
    // check the limit.
    if (m_new)
        m_new->setEnabled(m_list.size() < MAX_ENTRIES);
}

void SalutationPreferencePage::newPressed()
{
    SalutationTitleInputDialog dialog(m_new ? m_new->window() : nullptr);
    if (ModalRun::exec(dialog) != QDialog::Accepted)
        return;
    addEntry(dialog.getSalutation(), dialog.getTitle());
}

void SalutationPreferencePage::addEntry(const QString& salutation, const QString& title)
{
    m_list.append(StringPair(salutation, title));
    m_table.refresh();
    updateNewButton();
}

void SalutationPreferencePage::removeSelected()
{
    SettingsListTable::removeSelectedRow(m_list, m_table.getViewer());
    // Remove stays off until the selection listener finds a selected row again.
    m_remove->setEnabled(false);
    m_table.refresh();
    updateNewButton();
}

bool SalutationPreferencePage::performOk()
{
    if (PreferenceStore* prefs = getPreferenceStore())
        SalutationListStore::save(m_list, *prefs);
    // The main view's salutation combo follows at once, also on Apply.
    ExportPreferencePage::refreshSettings();
    return true;
}

void SalutationPreferencePage::performDefaults()
{
    // The default is an empty list; the store gets it with performOk.
    m_list.clear();
    m_table.refresh();
    updateNewButton();
    ParserPageBase::performDefaults();
}
