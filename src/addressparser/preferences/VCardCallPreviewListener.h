#pragma once

#include "viewutils/ListenerBase.h"

class VCardPreferencePage;

/// Checks the program and refreshes the call preview as the program or parameters change.
class VCardCallPreviewListener : public ListenerBase {
public:
    explicit VCardCallPreviewListener(VCardPreferencePage* page) : m_page(page) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    VCardPreferencePage* m_page;
};
