#include "UserDefinedFieldsTray.h"

#include "addressparser/model/UserDefinedFieldRegistry.h"
#include "addressparser/model/UserDefinedFieldSet.h"
#include "addressparser/preferences/NameValueTable.h"
#include "util/AssertUtil.h"
#include "util/PreferenceStoreFile.h"

#include <memory>

namespace {
// The one panel of the process; replaced when the next tray is built.
std::unique_ptr<NameValueTable>& panelTable()
{
    static std::unique_ptr<NameValueTable> table;
    return table;
}
} // namespace

NameValueTable* UserDefinedFieldsTray::createPanel(QWidget* parent)
{
    PreferenceStore* store = PreferenceStoreFile::getPreferenceStore();
    AssertUtil::isNotNull(store, QStringLiteral("PreferenceStore"));
    auto table = std::make_unique<NameValueTable>(store);
    table->createControl(parent);
    panelTable() = std::move(table);
    UserDefinedFieldRegistry::setPanel(panelTable().get(), store);
    UserDefinedFieldRegistry::refresh(*panelTable(), *store);
    return panelTable().get();
}

NameValueTable* UserDefinedFieldsTray::getPanelTable()
{
    return panelTable().get();
}

void UserDefinedFieldsTray::createBody(QWidget* parent)
{
    createPanel(parent);
    if (auto set = UserDefinedFieldRegistry::getShownSet())
        UserDefinedFieldRegistry::showSet(set);
}

bool UserDefinedFieldsTray::saveValues()
{
    if (auto set = UserDefinedFieldRegistry::getShownSet())
        UserDefinedFieldRegistry::storeInto(set);
    return true;
}
