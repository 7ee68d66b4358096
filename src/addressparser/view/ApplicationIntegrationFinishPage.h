#pragma once

#include "WizardPageBase.h"

/// The closing page; its Next returns to the target choice when there is one.
class ApplicationIntegrationFinishPage : public WizardPageBase {
    Q_OBJECT
public:
    explicit ApplicationIntegrationFinishPage(ApplicationIntegrationWizard* wizard);
    WizardPageBase* getNextPage() override;
    void performHelp() override;

protected:
    void createPageContents(QWidget* parent) override;
};
