#include "HelpPageNotice.h"

#include "util/JavaString.h"
#include "util/Messages.h"
#include "viewutils/DialogAnswerSeam.h"

#include <QMessageBox>
#include <QUrl>

QString HelpPageNotice::location(const QString& address)
{
    const QUrl url(address);
    return url.isLocalFile() ? url.toLocalFile() : address;
}

void HelpPageNotice::show(QWidget* parent, const QString& address)
{
    const QString title = AddressParserMessages::getString(QStringLiteral("HelpPageNotice_Help"));
    const QString message = MessageFormat::format(
        AddressParserMessages::getString(QStringLiteral("HelpPageNotice_No_browser_could_show_the_page_0")),
        {location(address)});
    QMessageBox box(QMessageBox::Information, title, message, QMessageBox::Ok, parent);
    // The path can be marked and copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    DialogAnswerSeam::exec(box, {QStringLiteral("information"), title, message, QString()});
}
