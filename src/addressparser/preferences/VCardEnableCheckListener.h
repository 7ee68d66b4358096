#pragma once

#include "viewutils/ListenerBase.h"

class VCardPreferencePage;

/// Re-validates the vCard page when the target is switched on or off.
class VCardEnableCheckListener : public ListenerBase {
public:
    explicit VCardEnableCheckListener(VCardPreferencePage* page) : m_page(page) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    VCardPreferencePage* m_page;
};
