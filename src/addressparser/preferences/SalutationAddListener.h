#pragma once

#include "viewutils/ListenerBase.h"

class SalutationPreferencePage;

/// New: asks for a salutation and title and appends the pair.
class SalutationAddListener : public ListenerBase {
public:
    explicit SalutationAddListener(SalutationPreferencePage* page) : m_page(page) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    SalutationPreferencePage* m_page;
};
