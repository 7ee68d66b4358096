#include "SalutationPreferencePage.h"

#include "SettingsListTable.h"
#include "SalutationTitleInputDialog.h"
#include "addressparser/model/SalutationListStore.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"
#include "viewutils/ListenerBase.h"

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
    auto* composite = new QWidget(parent);
    auto* layout = new QGridLayout(composite);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    const auto buttons = SettingsListTable::placeTableAndButtons(
        layout, m_table.createControl(composite), 0, msg("SalutationPreferencePage_New"),
        msg("SalutationPreferencePage_Remove"), [this]() { m_addListener.widgetSelected(SelectionEvent{m_new}); },
        [this]() { m_removeListener.widgetSelected(SelectionEvent{m_remove}); }, false);
    m_new = buttons.newButton;
    m_remove = buttons.removeButton;
    QTableView* table = m_table.getViewer();
    QObject::connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, table,
                     [this, table]() { m_selectionListener.widgetSelected(SelectionEvent{table}); });

    m_list.clear();
    if (PreferenceStore* prefs = getPreferenceStore())
        m_list.append(SalutationListStore::load(*prefs));
    m_table.refresh();
    updateNewButton();
    return composite;
}

void SalutationPreferencePage::updateNewButton()
{
    if (m_new)
        m_new->setEnabled(m_list.size() < MAX_ENTRIES);
}

void SalutationPreferencePage::newPressed()
{
    SalutationTitleInputDialog dialog(m_new ? m_new->window() : nullptr);
    if (dialog.exec() != QDialog::Accepted)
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
    if (const StringPair* row = SettingsListTable::selectedRow<StringPair>(m_table.getViewer()))
        SettingsListTable::removeRow(m_list, row);
    m_remove->setEnabled(false);
    m_table.refresh();
    updateNewButton();
}

bool SalutationPreferencePage::performOk()
{
    // The main view refills its salutation combo when the dialog reports
    // the changed settings.
    if (PreferenceStore* prefs = getPreferenceStore())
        SalutationListStore::save(m_list, *prefs);
    return true;
}

void SalutationPreferencePage::performDefaults()
{
    m_list.clear();
    m_table.refresh();
    updateNewButton();
    ParserPageBase::performDefaults();
}
