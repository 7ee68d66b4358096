/*
 * Edits the user-defined fields in m_list, a working copy of the stored definitions, and writes it
 * back on OK or Apply. load() fills the list and the Enabled box from the store. After entries are
 * added or removed the table is refreshed first, then updateButtons() and validate() bring the
 * buttons, the error message and the page's valid state in line. Toggling the box, selecting a row
 * and resetting the model all lead through m_listener to updateButtons().
 */
#include "UserDefinedFieldPreferencePage.h"

#include "EntryInputDialog.h"
#include "SettingsListTable.h"
#include "addressparser/model/UserDefinedFieldRegistry.h"
#include "addressparser/model/UserDefinedFieldStore.h"
#include "util/JavaString.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"
#include "viewutils/ModalRun.h"

#include <QDateTime>
#include <QGridLayout>
#include <QItemSelectionModel>

namespace {
QString msg(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}
const QString kEnabled = QStringLiteral("userDefinedField_enabled");
} // namespace

UserDefinedFieldPreferencePage::UserDefinedFieldPreferencePage()
{
    setDescription(msg("UserDefinedFieldPreferencePage_Desc"));
}

QWidget* UserDefinedFieldPreferencePage::createContents(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    auto* layout = new QGridLayout(composite);
    m_enabled = new QCheckBox(msg("UserDefinedFieldPreferencePage_Enabled"), composite);
    m_enabled->setObjectName(QStringLiteral("userDefinedFieldEnabled"));
    layout->addWidget(m_enabled, 0, 0, 1, 2);
    m_listener.attach(m_enabled.data(), &QCheckBox::toggled);

    QTableView* table = m_table.createControl(composite);
    const auto buttons = SettingsListTable::placeTableAndButtons(
        layout, table, 1, msg("TextRemovalPreferencePage_New"), msg("TextRemovalPreferencePage_Remove"),
        [this]() { newPressed(); }, [this]() { removeSelected(); }, false);
    m_new = buttons.newButton;
    m_remove = buttons.removeButton;
    m_new->setMinimumWidth(100);
    m_remove->setMinimumWidth(100);
    QObject::connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, table,
                     [this, table]() { m_listener.widgetSelected(SelectionEvent{table}); });
    // A refresh drops the selection without telling the selection model's
    // listeners.
    QObject::connect(table->model(), &QAbstractItemModel::modelReset, table, [this, table]() {
        m_listener.widgetSelected(SelectionEvent{table});
    });

    // Must come after the buttons are set, as updateButtons() uses them without a check.
    load();
    return composite;
}

void UserDefinedFieldPreferencePage::setPreferenceStore(PreferenceStore* store)
{
    PreferencePage::setPreferenceStore(store);
    // Before the contents exist there is nothing to fill, and createContents loads later.
    // Afterwards the new store's definitions replace the list, unsaved edits included.
    if (m_enabled)
        load();
}

void UserDefinedFieldPreferencePage::load()
{
    PreferenceStore* prefs = getPreferenceStore();
    // No store means an unticked box and an empty list.
    m_enabled->setChecked(prefs != nullptr && prefs->getBoolean(kEnabled));
    m_list.clear();
    if (prefs != nullptr)
        m_list.append(UserDefinedFieldStore::load(*prefs));
    m_table.refresh();
    updateButtons();
    validate();
}

void UserDefinedFieldPreferencePage::updateButtons()
{
    // The contents are not built yet, so there are no controls to set.
    if (!m_enabled)
        return;
    const bool enabled = m_enabled->isChecked();
    if (QTableView* table = m_table.getViewer())
        table->setEnabled(enabled);
    m_new->setEnabled(enabled && m_list.size() < MAX_FIELDS);
    m_remove->setEnabled(enabled && SettingsListTable::hasSelection(m_table.getViewer()));
}

// Only active fields with a null or blank value make the page invalid; an empty list or one with
// all fields off is valid.
void UserDefinedFieldPreferencePage::validate()
{
    bool valid = true;
    for (const UserDefinedField& field : m_list) {
        if (field.isActive() && (field.getValue().isNull() || JavaString::trim(field.getValue()).isEmpty()))
            valid = false;
    }
    if (valid) {
        setErrorMessage(QString());
        setValid(true);
        return;
    }
    // A more specific error already shown, such as that of a refused name, is kept.
    if (getErrorMessage().isEmpty())
        setErrorMessage(msg("UserDefinedFieldPreferencePage_Value_should_not_be_empty"));
    setValid(false);
}

// Appends 1 until the name is free. With A and A1 in the list, A becomes A1 and then A11. If A11
// is taken too, depth reaches 3 and A111 gets the current time in milliseconds added, which ends
// the recursion.
QString UserDefinedFieldPreferencePage::uniqueName(const QList<UserDefinedField>& list, const QString& name, int depth)
{
    if (depth >= 3)
        return name + QString::number(QDateTime::currentMSecsSinceEpoch());
    QString result = name;
    for (const UserDefinedField& field : list) {
        if (field.getName() == result) {
            ++depth;
            result = uniqueName(list, result + QLatin1Char('1'), depth);
        }
    }
    return result;
}

QString UserDefinedFieldPreferencePage::patternError(const QString& value)
{
    return JavaString::trim(value).isEmpty() ? msg("UserDefinedFieldPreferencePage_Please_enter_a_not_empty_value")
                                             : QString();
}

void UserDefinedFieldPreferencePage::newPressed()
{
    EntryInputDialog dialog(m_new ? m_new->window() : nullptr, msg("UserDefinedFieldPreferencePage_New_UserDefinedField"),
                            msg("UserDefinedFieldPreferencePage_Please_input_a_userDefiniedField_value"),
                            QStringLiteral(""), &patternError);
    if (ModalRun::exec(dialog) != QDialog::Accepted || dialog.getValue().isNull())
        return;
    addDefinition(dialog.getValue());
}

void UserDefinedFieldPreferencePage::addDefinition(const QString& pattern)
{
    // The number comes from the list size and can repeat after a removal: with numbers 2 and 3
    // left, the next is 3 again, and uniqueName makes it 31.
    const QString name = uniqueName(m_list, msg("UserDefinedFieldPreferencePage_UserDefinied") + QLatin1Char(' ')
                                                + QString::number(m_list.size() + 1));
    m_list.append(UserDefinedField(name, true, false, pattern, QStringLiteral("")));
    m_table.refresh();
    updateButtons();
    validate();
}

void UserDefinedFieldPreferencePage::removeSelected()
{
    if (const UserDefinedField* row = SettingsListTable::selectedRow<UserDefinedField>(m_table.getViewer()))
        SettingsListTable::removeRow(m_list, row);
    m_remove->setEnabled(false);
    m_table.refresh();
    updateButtons();
    validate();
}

void UserDefinedFieldPreferencePage::toggleActive()
{
    if (m_list.isEmpty())
        return;
    // All fields take the opposite of the first one's flag: on, off, on becomes all off. Switching
    // fields on can make blank values count, hence the validate() below.
    const bool flag = !m_list.first().isActive();
    for (UserDefinedField& field : m_list)
        field.setActive(flag);
    validate();
    m_table.refreshCells();
}

void UserDefinedFieldPreferencePage::store()
{
    PreferenceStore* prefs = getPreferenceStore();
    // Without contents the list was never loaded, and saving it would replace the stored
    // definitions with an empty list.
    if (prefs == nullptr || !m_enabled)
        return;
    prefs->setValue(kEnabled, m_enabled->isChecked());
    UserDefinedFieldStore::save(*prefs, m_list);
}

bool UserDefinedFieldPreferencePage::performOk()
{
    // Written first, so that the store already holds the new definitions when the registry is
    // refreshed.
    store();
    if (UserDefinedFieldRegistry::isAlive())
        UserDefinedFieldRegistry::refreshIfAlive();
    return true;
}

// Saves like performOk but does not refresh the registry.
void UserDefinedFieldPreferencePage::performApply()
{
    store();
}

void UserDefinedFieldPreferencePage::performDefaults()
{
    // Empties the list in memory only; the stored definitions stay until store() runs.
    m_list.clear();
    m_table.refresh();
    updateButtons();
    validate();
    ParserPageBase::performDefaults();
}
