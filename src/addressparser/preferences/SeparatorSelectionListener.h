/*
 * Declares a listener built with the page it acts on; the page holds it as a member and outlives
 * it.
 */
#pragma once

#include "viewutils/ListenerBase.h"

class SeparatorPreferencePage;

/// Remove follows the table's selection.
class SeparatorSelectionListener : public ListenerBase {
public:
    explicit SeparatorSelectionListener(SeparatorPreferencePage* page) : m_page(page) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    SeparatorPreferencePage* m_page;
};
