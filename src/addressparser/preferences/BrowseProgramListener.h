#pragma once

#include "viewutils/ListenerBase.h"

class VCardPreferencePage;

/// Lets the user choose the vCard page's program file.
class BrowseProgramListener : public ListenerBase {
public:
    explicit BrowseProgramListener(VCardPreferencePage* page) : m_page(page) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    VCardPreferencePage* m_page;
};
