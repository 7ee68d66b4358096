#pragma once

#include "viewutils/ListenerBase.h"

class TextRemovalPreferencePage;

/// A click on the Active header flips the whole list at once, taking the
/// top entry's state as the one to leave.
class TextRemovalTableListener : public ListenerBase {
public:
    explicit TextRemovalTableListener(TextRemovalPreferencePage* page) : m_page(page) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    TextRemovalPreferencePage* m_page;
};
