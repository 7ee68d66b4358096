#pragma once

#include <functional>

#include "viewutils/SimpleDialog.h"

/// A SimpleDialog that tells its owner before it closes, whichever way it is
/// closed (a button, the close box, Escape).
class NotifyingDialog : public SimpleDialog {
public:
    NotifyingDialog(QWidget* parent, SimpleDialogHelper* helper, std::function<void()> onClose);

    void done(int result) override;

private:
    std::function<void()> m_onClose;
};
