#pragma once

#include "WizardPageBase.h"

/// The wizard's first page: the welcome title and text.
class IntegrationIntroductionPage : public WizardPageBase {
    Q_OBJECT
public:
    IntegrationIntroductionPage(ApplicationIntegrationWizard* wizard, const QString& welcomeTitle,
                                const QString& welcomeDescription);
    void performHelp() override;

protected:
    void createPageContents(QWidget* parent) override;

private:
    QString m_welcomeTitle;
    QString m_welcomeDescription;
};
