#pragma once

#include "viewutils/ListenerBase.h"

class ApplicationSettingsPage;

/// The Help button of a settings page: the target page's own help.
class ApplicationSettingsHelpListener : public ListenerBase {
public:
    explicit ApplicationSettingsHelpListener(ApplicationSettingsPage* page) : m_page(page) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    ApplicationSettingsPage* m_page;
};
