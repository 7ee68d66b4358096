#pragma once

#include "viewutils/ListenerBase.h"

class SalutationPreferencePage;

/// Remove: the entry shown in the selected row leaves the list.
class SalutationRemoveListener : public ListenerBase {
public:
    explicit SalutationRemoveListener(SalutationPreferencePage* page) : m_page(page) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    SalutationPreferencePage* m_page;
};
