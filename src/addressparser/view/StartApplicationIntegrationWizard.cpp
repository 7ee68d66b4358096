#include "StartApplicationIntegrationWizard.h"

#include "DefaultIntegrationWizard.h"
#include "StartApplicationIntegrationWizardAction.h"

#include "util/AppLogger.h"
#include "util/ExceptionTextHelper.h"
#include "util/KvException.h"

bool StartApplicationIntegrationWizard::run()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("AddressParser"));
    try {
        DefaultIntegrationWizard wizard(m_application);
        ApplicationIntegrationWizard::open(m_shell.data(), wizard);
        return true;
    } catch (const std::exception& failure) {
        LOG->error(QStringLiteral("Exception while starting ApplicationIntegrationWizard.\nEx=")
                   + ExceptionTextHelper::fullStackTrace(KvException::fromStd(failure)));
        return false;
    }
}

void StartApplicationIntegrationWizardAction::handle(const SelectionEvent&)
{
    StartApplicationIntegrationWizard(m_application, m_shell.data()).run();
}
