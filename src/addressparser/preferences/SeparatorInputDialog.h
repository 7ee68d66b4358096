#pragma once

#include "viewutils/ListenerBase.h"

class SeparatorPreferencePage;

/// New: asks for a separator and appends it as typed.
class SeparatorInputDialog : public ListenerBase {
public:
    explicit SeparatorInputDialog(SeparatorPreferencePage* page) : m_page(page) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    SeparatorPreferencePage* m_page;
};
