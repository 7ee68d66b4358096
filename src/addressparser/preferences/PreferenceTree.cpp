#include "PreferenceTree.h"

#include "addressparser/export/ApplicationQuery.h"
#include "util/Messages.h"

#include <algorithm>

namespace {
PreferenceNode node(const char* id, const QString& label, const char* pageType)
{
    return PreferenceNode{QString::fromLatin1(id), label, QString::fromLatin1(pageType), {}};
}

QString msg(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}

QList<ApplicationDescriptor> sorted(QList<ApplicationDescriptor> list)
{
    std::stable_sort(list.begin(), list.end());
    return list;
}
} // namespace

QList<PreferenceNode> PreferenceTree::build(ApplicationQuery* registry)
{
    PreferenceNode parser = node("PARSER", msg("ParserSettingsPreferencePage_ParserSettings"), "ParserSettingsPreferencePage");
    parser.children = {
        node("separatorPreferencePage", msg("SeparatorPreferencePage_Separator"), "SeparatorPreferencePage"),
        node("textRemovalPreference", msg("TextRemovalPreferencePage_TextRemoval"), "TextRemovalPreferencePage"),
        node("AdressFormat", msg("AdressFormat_AdressFormat"), "AddressFormatPreferencePage"),
        node("salutationPreferencePage", msg("SalutationPreferencePage_Salutation"), "SalutationPreferencePage"),
    };
    PreferenceNode applications = node("applications", msg("Applications"), "ApplicationsPreferencePage");
    if (registry) {
        // Targets that share a settings page under the page's node name,
        // then the targets made by class, each list in name order.
        for (const ApplicationDescriptor& d : sorted(registry->getDescriptorsByPage()))
            applications.children.append(PreferenceNode{d.getId(), d.getPrefName(), d.getPrefClass(), {}});
        for (const ApplicationDescriptor& d : sorted(registry->getClassInstances()))
            applications.children.append(PreferenceNode{d.getId(), d.getName(), d.getPrefClass(), {}});
    }
    return {
        node("proxyPreference", msg("Proxy"), "ProxyPreferencePageImpl"),
        parser,
        applications,
        node("hotKeyPreference", ViewUtilsMessages::getString(QStringLiteral("HotKey_HotKey_Capture")), "HotkeyPreferencePage"),
    };
}
