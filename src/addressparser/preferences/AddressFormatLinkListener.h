#pragma once

#include "viewutils/ListenerBase.h"

class AddressFormatPreferencePage;

/// A click on a preview line of the address format page selects the
/// element that line shows.
class AddressFormatLinkListener : public ListenerBase {
public:
    AddressFormatLinkListener(AddressFormatPreferencePage* page, int element) : m_page(page), m_element(element) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    AddressFormatPreferencePage* m_page;
    int m_element;
};
