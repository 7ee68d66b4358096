#pragma once

#include <QPointer>
#include <QWidget>

class IntegrationWizardHost;

/// Opens the program's integration wizard on a shell; a failure is logged
/// and goes no further.
class StartApplicationIntegrationWizard {
public:
    StartApplicationIntegrationWizard(IntegrationWizardHost* application, QWidget* shell)
        : m_application(application), m_shell(shell)
    {
    }
    /// False when the wizard failed to open.
    bool run();

private:
    IntegrationWizardHost* m_application;
    QPointer<QWidget> m_shell;
};
