/*
 * Holds a page's fixed texts and gives pages shared help and message lookup; help goes through the
 * wizard, which supplies the service.
 */
#include "WebFormWizardPage.h"

#include "ExtractFieldsInputWizard.h"
#include "WebFormHelpService.h"
#include "util/Messages.h"

WebFormWizardPage::WebFormWizardPage(ExtractFieldsInputWizard* wizard, const QString& name, const QString& title,
                                     const QString& description)
    : m_wizard(wizard), m_name(name), m_title(title), m_description(description)
{
}

void WebFormWizardPage::performHelp()
{
    // Without a wizard or a help service the request is dropped.
    if (m_wizard && m_wizard->getHelpService())
        m_wizard->getHelpService()->showHelpPage(QStringLiteral("pref_data_input.htm"));
}

QString WebFormWizardPage::message(const char* key)
{
    return AddressParserMessages::getString(QLatin1String(key));
}
