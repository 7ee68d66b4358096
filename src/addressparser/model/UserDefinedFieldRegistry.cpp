#include "UserDefinedFieldRegistry.h"

#include "UserDefinedFieldList.h"
#include "UserDefinedFieldSet.h"
#include "UserDefinedFieldStore.h"
#include "util/PreferenceStore.h"

#include <QHash>

namespace {
struct RegistryState {
    UserDefinedFieldPanel* panel = nullptr;
    PreferenceStore* store = nullptr;
    UserDefinedFieldTrayArea* trayArea = nullptr;
    std::shared_ptr<UserDefinedFieldSet> shownSet;
    QString shownSignature; // null until the first refresh
};

RegistryState& state()
{
    static RegistryState s;
    return s;
}
} // namespace

void UserDefinedFieldRegistry::setPanel(UserDefinedFieldPanel* panel, PreferenceStore* store)
{
    state().panel = panel;
    state().store = store;
    state().shownSignature = QString();
}

void UserDefinedFieldRegistry::setTrayArea(UserDefinedFieldTrayArea* trayArea)
{
    state().trayArea = trayArea;
}

UserDefinedFieldTrayArea* UserDefinedFieldRegistry::getTrayArea()
{
    return state().trayArea;
}

bool UserDefinedFieldRegistry::isAlive()
{
    return state().panel != nullptr && !state().panel->isDisposed();
}

QString UserDefinedFieldRegistry::definitionsSignature(const PreferenceStore& store)
{
    QString signature = store.getBoolean(QStringLiteral("userDefinedField_enabled")) ? QStringLiteral("on")
                                                                                       : QStringLiteral("off");
    for (const char* key : {"userDefinedField_names", "userDefinedField_values", "userDefinedField_default_values",
                            "userDefinedField_picklist_values", "userDefinedField_active",
                            "userDefinedField_caseSensitive"})
        signature += QLatin1Char('\n') + store.getString(QLatin1String(key));
    return signature;
}

void UserDefinedFieldRegistry::refresh(UserDefinedFieldPanel& panel, const PreferenceStore& store)
{
    const std::optional<QList<UserDefinedField>> active = UserDefinedFieldList::getActive(store);
    if (&panel == state().panel)
        state().shownSignature = definitionsSignature(store);
    if (!active) {
        panel.setRows(std::nullopt);
        closeTrayWhenIdle();
        return;
    }
    QHash<QString, QString> typed;
    for (const FieldEntry& row : panel.getRows())
        typed.insert(row.getName(), row.getValue());
    QList<FieldEntry> rows;
    QHash<QString, bool> activeNames;
    for (const UserDefinedField& field : *active) {
        activeNames.insert(field.getName(), true);
        const auto kept = typed.constFind(field.getName());
        rows.append(FieldEntry(field.getName(), kept != typed.constEnd() ? *kept : field.getDefaultValue()));
    }
    QList<UserFieldPair> pairs;
    for (const UserDefinedField& field : UserDefinedFieldStore::load(store)) {
        if (activeNames.contains(field.getName()) && field.getPicklist() && !field.getPicklist()->isEmpty())
            pairs.append(UserFieldPair(field.getName(), *field.getPicklist()));
    }
    panel.setPicklists(pairs);
    panel.setRows(rows);
}

void UserDefinedFieldRegistry::refreshIfAlive()
{
    if (isAlive() && state().store != nullptr)
        refresh(*state().panel, *state().store);
}

bool UserDefinedFieldRegistry::isCurrent()
{
    return isAlive() && state().store != nullptr && !state().shownSignature.isNull()
        && state().shownSignature == definitionsSignature(*state().store);
}

void UserDefinedFieldRegistry::closeTrayWhenIdle()
{
    if (isAlive() && state().trayArea != nullptr && !state().trayArea->hasNoTray())
        state().trayArea->closeTray(QLatin1String(TRAY_ID));
}

void UserDefinedFieldRegistry::show(UserDefinedFieldTrayArea* trayArea)
{
    state().trayArea = trayArea;
    if (trayArea == nullptr)
        return;
    if (isAlive())
        trayArea->selectTray(QLatin1String(TRAY_ID));
    else
        trayArea->openUserDefinedFieldsTray();
}

void UserDefinedFieldRegistry::showSet(std::shared_ptr<UserDefinedFieldSet> set)
{
    state().shownSet = std::move(set);
    if (!state().shownSet)
        return;
    state().shownSet->applyDefaults();
    if (state().panel != nullptr)
        state().panel->setRows(state().shownSet->toEntries(QLatin1Char(',')));
}

void UserDefinedFieldRegistry::storeInto(std::shared_ptr<UserDefinedFieldSet> set)
{
    if (!isAlive() || !set)
        return;
    state().shownSet = set;
    set->setEntries(QLatin1Char(','), state().panel->getRows());
}

std::shared_ptr<UserDefinedFieldSet> UserDefinedFieldRegistry::getShownSet()
{
    return state().shownSet;
}

UserDefinedFieldPanel* UserDefinedFieldRegistry::getPanel()
{
    return state().panel;
}
