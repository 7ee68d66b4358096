#pragma once

#include <QString>

class QWidget;

/// The hint panel of the web-form pages and dialogs: the hint icon beside
/// a text wrapped at 400 pixels.
namespace WebFormHint {
QWidget* create(QWidget* parent, const QString& text);
}
