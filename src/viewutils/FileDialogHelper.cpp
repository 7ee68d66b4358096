#include "viewutils/FileDialogHelper.h"

#include "util/ChosenFileReader.h"
#include "util/JavaString.h"
#include "util/KvException.h"
#include "util/Messages.h"
#include "util/StringUtil.h"
#include "util/TextEncodingUtil.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/UiHelper.h"

#include <QFileDialog>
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
    return readChosenFile(parent, path);
}

QString FileDialogHelper::readChosenFile(QWidget* parent, const QString& path, qint64 maxBytes)
{
    try {
        const ChosenFileReader::Result read = ChosenFileReader::read(path, maxBytes);
        switch (read.failure) {
        case ChosenFileReader::Failure::None:
            break;
        case ChosenFileReader::Failure::Missing:
            showError(parent, text("FileDialogHelper_File_0_does_not_exist", {path}));
            return QString();
        case ChosenFileReader::Failure::NotRegularFile:
            showError(parent, text("FileDialogHelper_File_0_is_not_a_regular_file", {path}));
            return QString();
        case ChosenFileReader::Failure::NotReadable:
            showError(parent, text("FileDialogHelper_File_0_not_readable", {path}));
            return QString();
        case ChosenFileReader::Failure::TooLarge:
            showError(parent, text("FileDialogHelper_File_0_is_larger_than_1", {path, StringUtil::byteSizeText(maxBytes)}));
            return QString();
        case ChosenFileReader::Failure::ReadError:
            throw IOException(read.detail);
        }
        const QString content = TextEncodingUtil::decodeFileText(read.bytes);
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
