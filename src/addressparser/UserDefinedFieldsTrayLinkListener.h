#pragma once

#include "viewutils/ListenerBase.h"

class UserDefinedFieldsDialogTray;

/// The tray's close button: closes this tray in its tray area.
class UserDefinedFieldsTrayLinkListener : public ListenerBase {
public:
    explicit UserDefinedFieldsTrayLinkListener(UserDefinedFieldsDialogTray* tray) : m_tray(tray) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    UserDefinedFieldsDialogTray* m_tray;
};
