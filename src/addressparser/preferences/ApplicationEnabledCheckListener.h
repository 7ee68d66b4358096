#pragma once

#include "viewutils/ListenerBase.h"

class ApplicationPathPreferencePage;

/// Re-validates the application path page when its input changes.
class ApplicationEnabledCheckListener : public ListenerBase {
public:
    explicit ApplicationEnabledCheckListener(ApplicationPathPreferencePage* page) : m_page(page) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    ApplicationPathPreferencePage* m_page;
};
