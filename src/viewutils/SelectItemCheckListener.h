#pragma once

#include "viewutils/ListenerBase.h"

/// What the check-box listener needs of a two-list selection dialog.
class SelectItemListHost {
public:
    virtual ~SelectItemListHost() = default;
    /// Whether the right check box is ticked now.
    virtual bool isRightBoxChecked() const = 0;
    /// Keeps the box's state in the dialog.
    virtual void setRightCheckState(bool checked) = 0;
    virtual bool rightSideHasMenuEntries() const = 0;
    virtual void setRightListEnabled(bool enabled) = 0;
};

/// The right check box of the two-list selection dialog: its state goes into
/// the dialog, and the right list is off while the box is ticked and that
/// side offers no menu entries.
class SelectItemCheckListener : public ListenerBase {
public:
    explicit SelectItemCheckListener(SelectItemListHost* dialog) : m_dialog(dialog) {}

protected:
    void handle(const SelectionEvent&) override
    {
        const bool checked = m_dialog->isRightBoxChecked();
        m_dialog->setRightCheckState(checked);
        m_dialog->setRightListEnabled(!(checked && !m_dialog->rightSideHasMenuEntries()));
    }

private:
    SelectItemListHost* m_dialog;
};
