#pragma once

#include "AddressEditorPanel.h"

/// The private-address form of the user address page.
class AddressFieldsComposite : public AddressEditorPanel {
public:
    AddressFieldsComposite() : AddressEditorPanel(Kind::Private) {}
};
