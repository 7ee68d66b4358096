#include "viewutils/DontShowAgainMessageDialog.h"

#include "viewutils/DialogAnswerSeam.h"

#include <QPushButton>

DontShowAgainMessageDialog::DontShowAgainMessageDialog(QWidget* parent, const QString& title,
                                                       const QPixmap& titleImage, const QString& message,
                                                       QMessageBox::Icon kind, const QStringList& buttonLabels,
                                                       int defaultIndex)
    : m_parent(parent)
    , m_title(title)
    , m_titleImage(titleImage)
    , m_message(message)
    , m_kind(kind)
    , m_buttonLabels(buttonLabels)
    , m_defaultIndex(defaultIndex)
{
}

int DontShowAgainMessageDialog::open()
{
    QMessageBox box(m_kind, m_title, m_message, QMessageBox::NoButton, m_parent.data());
    if (!m_titleImage.isNull())
        box.setWindowIcon(QIcon(m_titleImage));
    QList<QPushButton*> buttons;
    for (const QString& label : std::as_const(m_buttonLabels))
        buttons.append(box.addButton(label, QMessageBox::AcceptRole));
    if (m_defaultIndex >= 0 && m_defaultIndex < buttons.size())
        box.setDefaultButton(buttons[m_defaultIndex]);
    box.setCheckBox(m_delegator.createControl(&box));

    DialogAnswerSeam::exec(box, DialogRequest{QStringLiteral("dontShowAgain"), m_title, m_message, QString()});
    return int(buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
}
