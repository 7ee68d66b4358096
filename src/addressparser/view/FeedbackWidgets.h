#pragma once

#include <QString>

class ImageTextButton;
class QLabel;
class QPlainTextEdit;
class QWidget;

/// Small builders the feedback windows share.
namespace FeedbackWidgets {
ImageTextButton* button(QWidget* parent, const QString& text, const QString& image, const char* name);
QPlainTextEdit* textArea(QWidget* parent, const QString& text, const char* name);
QLabel* label(QWidget* parent, const QString& text, bool wrap = false);
/// An error box or a yes/no question (Yes the default) through the answer seam.
void errorBox(QWidget* parent, const QString& title, const QString& message);
bool askYes(QWidget* parent, const QString& title, const QString& message);
} // namespace FeedbackWidgets
