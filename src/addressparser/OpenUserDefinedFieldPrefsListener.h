#pragma once

#include "viewutils/ListenerBase.h"

#include <QPointer>
#include <QWidget>

class UserDefinedFieldsDialogTray;

/// The tray's link: opens the preference dialog at the field definitions,
/// then lays the tray out again.
class OpenUserDefinedFieldPrefsListener : public ListenerBase {
public:
    OpenUserDefinedFieldPrefsListener(QWidget* composite, UserDefinedFieldsDialogTray* tray)
        : m_composite(composite), m_tray(tray)
    {
    }

protected:
    void handle(const SelectionEvent& event) override;

private:
    QPointer<QWidget> m_composite;
    UserDefinedFieldsDialogTray* m_tray;
};
