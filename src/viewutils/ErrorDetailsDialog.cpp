#include "viewutils/ErrorDetailsDialog.h"

#include "util/TextWrap.h"
#include "viewutils/DialogAnswerSeam.h"

#include <QMessageBox>

ErrorDetailsDialog::ErrorDetailsDialog(const QString& message, const QString& details, QWidget* parent,
                                       const QString& title)
    : m_message(message)
    , m_details(details)
    , m_parent(parent)
    , m_title(title.isNull() ? QStringLiteral("Error") : title)
{
}

QString ErrorDetailsDialog::boxText() const
{
    const QString text = m_message.isNull() ? QStringLiteral("Exception while running dialog - see log!") : m_message;
    return TextWrap::wrap(text, 60, QStringLiteral("\n"));
}

void ErrorDetailsDialog::run()
{
    QMessageBox box(QMessageBox::Critical, m_title, boxText(), QMessageBox::Ok, m_parent.data());
    box.setDefaultButton(QMessageBox::Ok);
    DialogAnswerSeam::exec(box, DialogRequest{QStringLiteral("error"), m_title, box.text(), m_details});
}
