#pragma once

#include <QString>

class QWidget;

/// The error box of a failed connection: title, message and the reason
/// below it, OK only. Shown also when no window of the program is active.
class ErrorStatusBox {
public:
    static void show(QWidget* parent, const QString& title, const QString& message, const QString& reason);
};
