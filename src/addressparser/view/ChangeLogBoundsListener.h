#pragma once

#include "ChangeLogDialog.h"

#include "viewutils/ListenerBase.h"

/// The change log's Close button: keeps the window's size and place for the
/// next opening in this run, then closes the window. The title-bar box does
/// not come here, so it keeps nothing.
class ChangeLogBoundsListener : public ListenerBase {
public:
    explicit ChangeLogBoundsListener(ChangeLogDialog* dialog) : m_dialog(dialog) {}

protected:
    void handle(const SelectionEvent&) override { m_dialog->closePressed(); }

private:
    ChangeLogDialog* m_dialog;
};
