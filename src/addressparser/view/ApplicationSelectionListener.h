#pragma once

#include "viewutils/ListenerBase.h"

class ApplicationSelectionPage;

/// Opens the settings of the target just chosen in the selection page.
class ApplicationSelectionListener : public ListenerBase {
public:
    explicit ApplicationSelectionListener(ApplicationSelectionPage* page) : m_page(page) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    ApplicationSelectionPage* m_page;
};
