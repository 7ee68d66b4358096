#pragma once

#include "ApplicationIntegrationWizard.h"

/// The integration wizard as the program opens it: the welcome texts and
/// the help pages of its three pages.
class DefaultIntegrationWizard : public ApplicationIntegrationWizard {
public:
    explicit DefaultIntegrationWizard(IntegrationWizardHost* application);
};
