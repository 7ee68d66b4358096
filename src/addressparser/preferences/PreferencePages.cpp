#include "PreferencePages.h"

#include "ApplicationsPreferencePage.h"
#include "OutlookPreferencePage.h"
#include "PreferencePageFactory.h"
#include "VCardPreferencePage.h"

void PreferencePages::registerAll()
{
    PreferencePageFactory::registerClass(QStringLiteral("ApplicationsPreferencePage"),
                                         []() { return std::make_unique<ApplicationsPreferencePage>(); });
    PreferencePageFactory::registerClass(QStringLiteral("OutlookPreferencePage"),
                                         []() { return std::make_unique<OutlookPreferencePage>(); });
    PreferencePageFactory::registerClass(QStringLiteral("VCardPreferencePage"),
                                         []() { return std::make_unique<VCardPreferencePage>(); });
}
