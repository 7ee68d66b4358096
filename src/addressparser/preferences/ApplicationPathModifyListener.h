#pragma once

#include "viewutils/ListenerBase.h"

class ApplicationPathPreferencePage;

/// Re-validates the application path page when its input changes.
class ApplicationPathModifyListener : public ListenerBase {
public:
    explicit ApplicationPathModifyListener(ApplicationPathPreferencePage* page) : m_page(page) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    ApplicationPathPreferencePage* m_page;
};
