#include "DefaultIntegrationWizard.h"

#include "util/Messages.h"

namespace {
const QString& welcomeTitle()
{
    static const QString text = AddressParserMessages::getString(QStringLiteral("ApplicationIntegrationWizard_Welcome_to_Karvelo"));
    return text;
}

const QString& welcomeDescription()
{
    static const QString text = AddressParserMessages::getString(QStringLiteral("ApplicationIntegrationWizard_Karvelo_description"));
    return text;
}
} // namespace

DefaultIntegrationWizard::DefaultIntegrationWizard(IntegrationWizardHost* application)
    : ApplicationIntegrationWizard(application, welcomeTitle(), welcomeDescription(), QStringLiteral("desc.htm"),
                                   QStringLiteral("pref_applications.htm"), QStringLiteral("prefs.htm"))
{
}
