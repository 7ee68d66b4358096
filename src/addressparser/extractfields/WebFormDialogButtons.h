#pragma once

#include <functional>

class QDialog;
class QDialogButtonBox;

/// OK and Cancel of the label dialogs. Neither is a default button, so
/// Return in a text never closes the dialog; OK runs `ok` guarded.
namespace WebFormDialogButtons {
QDialogButtonBox* create(QDialog* dialog, std::function<void()> ok);
}
