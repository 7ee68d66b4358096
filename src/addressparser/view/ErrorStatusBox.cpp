#include "ErrorStatusBox.h"

#include "viewutils/DialogAnswerSeam.h"

#include <QMessageBox>

void ErrorStatusBox::show(QWidget* parent, const QString& title, const QString& message, const QString& reason)
{
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, parent);
    box.setInformativeText(reason);
    DialogAnswerSeam::exec(box, {QStringLiteral("errorStatus"), title, message, reason});
}
