#include "FeedbackWidgets.h"

#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ImageTextButton.h"
#include "viewutils/UiHelper.h"

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>

namespace FeedbackWidgets {

ImageTextButton* button(QWidget* parent, const QString& text, const QString& image, const char* name)
{
    auto* button = new ImageTextButton(parent);
    button->setImage(UiHelper::getImage(image));
    button->setText(text);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QPlainTextEdit* textArea(QWidget* parent, const QString& text, const char* name)
{
    auto* area = new QPlainTextEdit(parent);
    area->setPlainText(text);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setObjectName(QString::fromLatin1(name));
    return area;
}

QLabel* label(QWidget* parent, const QString& text, bool wrap)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    return label;
}

void errorBox(QWidget* parent, const QString& title, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, parent);
    DialogAnswerSeam::exec(box, {QStringLiteral("error"), title, message, QString()});
}

bool askYes(QWidget* parent, const QString& title, const QString& message)
{
    QMessageBox box(QMessageBox::Question, title, message, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return DialogAnswerSeam::exec(box, {QStringLiteral("question"), title, message, QString()}) == QMessageBox::Yes;
}

} // namespace FeedbackWidgets
