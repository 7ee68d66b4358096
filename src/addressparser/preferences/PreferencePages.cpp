#include "PreferencePages.h"

#include "ApplicationsPreferencePage.h"
#include "BlankPreferencePage.h"
#include "HotkeyPreferencePage.h"
#include "ImportPreferencePage.h"
#include "OutlookPreferencePage.h"
#include "PreferencePageFactory.h"
#include "ProxyPreferencePageImpl.h"
#include "VCardPreferencePage.h"
#include "AddressFormatPreferencePage.h"
#include "ParserSettingsPreferencePage.h"
#include "SalutationPreferencePage.h"
#include "SeparatorPreferencePage.h"
#include "TextRemovalPreferencePage.h"
#include "UserAddressPreferencePage.h"
#include "UserDefinedFieldPreferencePage.h"

void PreferencePages::registerAll()
{
    PreferencePageFactory::registerClass(QStringLiteral("ApplicationsPreferencePage"),
                                         []() { return std::make_unique<ApplicationsPreferencePage>(); });
    PreferencePageFactory::registerClass(QStringLiteral("OutlookPreferencePage"),
                                         []() { return std::make_unique<OutlookPreferencePage>(); });
    PreferencePageFactory::registerClass(QStringLiteral("VCardPreferencePage"),
                                         []() { return std::make_unique<VCardPreferencePage>(); });
    PreferencePageFactory::registerClass(QStringLiteral("ParserSettingsPreferencePage"),
                                         []() { return std::make_unique<ParserSettingsPreferencePage>(); });
    PreferencePageFactory::registerClass(QStringLiteral("SeparatorPreferencePage"),
                                         []() { return std::make_unique<SeparatorPreferencePage>(); });
    PreferencePageFactory::registerClass(QStringLiteral("SalutationPreferencePage"),
                                         []() { return std::make_unique<SalutationPreferencePage>(); });
    PreferencePageFactory::registerClass(QStringLiteral("TextRemovalPreferencePage"),
                                         []() { return std::make_unique<TextRemovalPreferencePage>(); });
    PreferencePageFactory::registerClass(QStringLiteral("UserDefinedFieldPreferencePage"),
                                         []() { return std::make_unique<UserDefinedFieldPreferencePage>(); });
    PreferencePageFactory::registerClass(QStringLiteral("AddressFormatPreferencePage"),
                                         []() { return std::make_unique<AddressFormatPreferencePage>(); });
    PreferencePageFactory::registerClass(QStringLiteral("ProxyPreferencePageImpl"),
                                         []() { return std::make_unique<ProxyPreferencePageImpl>(); });
    PreferencePageFactory::registerClass(QStringLiteral("HotkeyPreferencePage"),
                                         []() { return std::make_unique<HotkeyPreferencePage>(); });
    PreferencePageFactory::registerClass(QStringLiteral("UserAddressPreferencePage"),
                                         []() { return std::make_unique<UserAddressPreferencePage>(); });
    PreferencePageFactory::registerClass(QStringLiteral("ImportPreferencePage"),
                                         []() { return std::make_unique<ImportPreferencePage>(); });
    PreferencePageFactory::registerClass(QStringLiteral("BlankPreferencePage"),
                                         []() { return std::make_unique<BlankPreferencePage>(); });
}
