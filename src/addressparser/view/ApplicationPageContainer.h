#pragma once

#include "addressparser/preferences/PreferencePageContainer.h"

class ApplicationSettingsPage;

/// Hosts a target's settings page inside the wizard: the application's
/// store, and the page's state passed on to the wizard's window.
class ApplicationPageContainer : public PreferencePageContainer {
public:
    explicit ApplicationPageContainer(ApplicationSettingsPage* page) : m_page(page) {}
    PreferenceStore* getPreferenceStore() override;
    void updateButtons() override;
    void updateMessage() override;
    void updateTitle() override;

private:
    ApplicationSettingsPage* m_page;
};
