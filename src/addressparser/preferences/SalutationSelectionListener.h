/*
 * Declares a listener built with the page it acts on; the page holds it as a member and outlives
 * it.
 */
#pragma once

#include "viewutils/ListenerBase.h"

class SalutationPreferencePage;

/// Remove follows the table's selection.
class SalutationSelectionListener : public ListenerBase {
public:
    explicit SalutationSelectionListener(SalutationPreferencePage* page) : m_page(page) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    SalutationPreferencePage* m_page;
};
