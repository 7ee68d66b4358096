#pragma once

#include "viewutils/ListenerBase.h"

#include <QPointer>
#include <QWidget>

class IntegrationWizardHost;

/// The menu item that opens the integration wizard.
class StartApplicationIntegrationWizardAction : public ListenerBase {
public:
    StartApplicationIntegrationWizardAction(IntegrationWizardHost* application, QWidget* shell)
        : m_application(application), m_shell(shell)
    {
    }

protected:
    void handle(const SelectionEvent& event) override;

private:
    IntegrationWizardHost* m_application;
    QPointer<QWidget> m_shell;
};
