#pragma once

#include <QString>

class ApplicationQuery;
class PreferenceStore;

/// The application as the integration wizard uses it.
class IntegrationWizardHost {
public:
    virtual ~IntegrationWizardHost() = default;
    virtual PreferenceStore* getPreferenceStore() = 0;
    virtual ApplicationQuery* getExportRegistry() = 0;
    /// Writes the preference file; false (logged) when it cannot.
    virtual bool savePreferenceStore() = 0;
    /// The main view's settings refresh; a target name selects that target.
    virtual void refreshSettings(const QString& targetName) = 0;
    /// The main window's help opener for a page name.
    virtual void openHelpPage(const QString& page) = 0;
};
