#pragma once

#include "UserDefinedFieldsDialogTray.h"

class NameValueTable;

/// The tray whose body is the one panel of the user-defined field values.
class UserDefinedFieldsTray : public UserDefinedFieldsDialogTray {
public:
    explicit UserDefinedFieldsTray(UserDefinedFieldTrayArea* trayArea) : UserDefinedFieldsDialogTray(trayArea) {}

    /// Writes the panel into the shown record's set, when there is one.
    bool saveValues() override;

    /// Makes the panel (replacing an earlier one) in parent for the
    /// program's settings and fills it from the definitions.
    static NameValueTable* createPanel(QWidget* parent);
    static NameValueTable* getPanelTable();

protected:
    void createBody(QWidget* parent) override;
};
