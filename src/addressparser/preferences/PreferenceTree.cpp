#include "PreferenceTree.h"

#include "addressparser/export/ApplicationQuery.h"
#include "util/Messages.h"

#include <algorithm>

namespace {
std::unique_ptr<PreferenceNode> node(const char* id, const QString& label, const char* pageClass)
{
    return std::make_unique<PreferenceNode>(QString::fromLatin1(id), label, QString::fromLatin1(pageClass));
}

QString main(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}
} // namespace

std::unique_ptr<PreferenceManager> PreferenceTree::build(ApplicationQuery* registry)
{
    auto manager = std::make_unique<PreferenceManager>();
    manager->addToRoot(node("proxyPreference", main("Proxy"), "ProxyPreferencePageImpl"));
    PreferenceNode* parser = manager->addToRoot(
        node("PARSER", main("ParserSettingsPreferencePage_ParserSettings"), "ParserSettingsPreferencePage"));
    parser->add(node("separatorPreferencePage", main("SeparatorPreferencePage_Separator"), "SeparatorPreferencePage"));
    parser->add(node("textRemovalPreference", main("TextRemovalPreferencePage_TextRemoval"), "TextRemovalPreferencePage"));
    parser->add(node("AdressFormat", main("AdressFormat_AdressFormat"), "AddressFormatPreferencePage"));
    parser->add(node("salutationPreferencePage", main("SalutationPreferencePage_Salutation"), "SalutationPreferencePage"));
    parser->add(node("userDefinedFieldPreference", main("PreferenceNode_UserDefinedFields"), "UserDefinedFieldPreferencePage"));
    PreferenceNode* applications = manager->addToRoot(node("applications", main("Applications"), "ApplicationsPreferencePage"));
    if (registry)
        addApplicationNodes(*applications, *registry);
    manager->addToRoot(node("hotKeyPreference", ViewUtilsMessages::getString(QStringLiteral("HotKey_HotKey_Capture")),
                            "HotkeyPreferencePage"));
    manager->addToRoot(node("IMPORT", main("PreferenceNode_Import"), "ImportPreferencePage"));
    manager->addToRoot(node("userAddressPreference", main("PreferenceNode_UserAddress"), "UserAddressPreferencePage"));
    return manager;
}

void PreferenceTree::addApplicationNodes(PreferenceNode& applications, ApplicationQuery& registry)
{
    QList<ApplicationDescriptor> byPage = registry.getDescriptorsByPage();
    std::stable_sort(byPage.begin(), byPage.end());
    for (const ApplicationDescriptor& d : byPage)
        applications.add(std::make_unique<PreferenceNode>(d.getId(), d.getPrefName(), d.getPrefClass()));
    QList<ApplicationDescriptor> classes = registry.getClassInstances();
    std::stable_sort(classes.begin(), classes.end());
    for (const ApplicationDescriptor& d : classes)
        applications.add(std::make_unique<PreferenceNode>(d.getId(), d.getName(), d.getPrefClass()));
}
