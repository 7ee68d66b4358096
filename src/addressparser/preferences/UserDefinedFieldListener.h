#pragma once

#include "viewutils/ListenerBase.h"

class UserDefinedFieldPreferencePage;

/// Keeps the definitions page's table and buttons in step with the Enabled
/// box and the selection.
class UserDefinedFieldListener : public ListenerBase {
public:
    explicit UserDefinedFieldListener(UserDefinedFieldPreferencePage* page) : m_page(page) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    UserDefinedFieldPreferencePage* m_page;
};
