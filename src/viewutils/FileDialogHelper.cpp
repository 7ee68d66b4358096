#include "viewutils/FileDialogHelper.h"

#include "util/JavaString.h"
#include "util/KvException.h"
#include "util/Messages.h"
#include "util/StreamUtil.h"
#include "util/TextEncodingUtil.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/UiHelper.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

QString text(const char* key, const QStringList& arguments)
{
    return MessageFormat::format(ViewUtilsMessages::getString(QLatin1String(key)), arguments);
}

void showError(QWidget* parent, const QString& message)
{
    const QString title = ViewUtilsMessages::getString(QStringLiteral("FileDialogHelper_Error"));
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, parent);
    DialogAnswerSeam::exec(box, DialogRequest{QStringLiteral("error"), title, message, QString()});
}

} // namespace

QString FileDialogHelper::readFileContent(QWidget* parent)
{
    const QString path = DialogAnswerSeam::choosePath(DialogRequest{QStringLiteral("openFile"), QString(), QString(), QString()},
                                                      [parent]() { return QFileDialog::getOpenFileName(parent); });
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    if (!info.exists()) {
        showError(parent, text("FileDialogHelper_File_0_does_not_exist", {path}));
        return QString();
    }
    if (!info.isReadable()) {
        showError(parent, text("FileDialogHelper_File_0_not_readable", {path}));
        return QString();
    }
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw IOException(file.errorString());
        const QString content = TextEncodingUtil::decodeFileText(StreamUtil::readAllBytes(file));
        if (!content.isEmpty())
            return content;
        showError(parent, text("FileDialogHelper_File_0_has_no_content", {path}));
    } catch (const std::exception& failure) {
        UiHelper::showException(failure);
        const auto* kv = dynamic_cast<const KvException*>(&failure);
        showError(parent, text("FileDialogHelper_Exception_while_loading_File_0_1",
                               {path, kv ? kv->message() : QString::fromLocal8Bit(failure.what())}));
    }
    return QString();
}
