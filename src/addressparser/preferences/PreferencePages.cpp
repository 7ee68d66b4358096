#include "PreferencePages.h"

#include "ApplicationsPreferencePage.h"
#include "BlankPreferencePage.h"
#include "HotkeyPreferencePage.h"
#include "ImportPreferencePage.h"
#include "OutlookPreferencePage.h"
#include "PreferencePageFactory.h"
#include "ProxyPreferencePageImpl.h"
#include "UserAddressPreferencePage.h"
#include "VCardPreferencePage.h"

void PreferencePages::registerAll()
{
    PreferencePageFactory::registerClass(QStringLiteral("ApplicationsPreferencePage"),
                                         []() { return std::make_unique<ApplicationsPreferencePage>(); });
    PreferencePageFactory::registerClass(QStringLiteral("OutlookPreferencePage"),
                                         []() { return std::make_unique<OutlookPreferencePage>(); });
    PreferencePageFactory::registerClass(QStringLiteral("VCardPreferencePage"),
                                         []() { return std::make_unique<VCardPreferencePage>(); });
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
