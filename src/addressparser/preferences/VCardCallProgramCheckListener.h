#pragma once

#include "viewutils/ListenerBase.h"

class VCardPreferencePage;

/// Re-validates the vCard page when the program call is switched on or off.
class VCardCallProgramCheckListener : public ListenerBase {
public:
    explicit VCardCallProgramCheckListener(VCardPreferencePage* page) : m_page(page) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    VCardPreferencePage* m_page;
};
