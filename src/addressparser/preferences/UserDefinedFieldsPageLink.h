#pragma once

#include "viewutils/ListenerBase.h"

class UserDefinedFieldsLinkArea;

/// The notice's link: switches the preference dialog to the definitions.
class UserDefinedFieldsPageLink : public ListenerBase {
public:
    explicit UserDefinedFieldsPageLink(UserDefinedFieldsLinkArea* area) : m_area(area) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    UserDefinedFieldsLinkArea* m_area;
};
