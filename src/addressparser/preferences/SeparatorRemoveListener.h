#pragma once

#include "viewutils/ListenerBase.h"

class SeparatorPreferencePage;

/// Remove: the entry shown in the selected row leaves the list.
class SeparatorRemoveListener : public ListenerBase {
public:
    explicit SeparatorRemoveListener(SeparatorPreferencePage* page) : m_page(page) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    SeparatorPreferencePage* m_page;
};
