/*
 * Shows read-only text in its own window with buttons to copy, save and close, and holds the
 * saving code, which itself needs just a text and a parent window. Text set before open waits in
 * m_pendingText and fills the window when open builds it; later text goes straight into the widget
 * as well. The button listeners forward to copyToClipboard, saveToFile and close. The viewer makes
 * itself a child of its window, so the two are deleted together. Saving asks a replaceable chooser
 * for the path, asks before overwriting, and then writes through a QSaveFile.
 */
#include "viewutils/TextViewerShell.h"
#include "viewutils/TextViewerListeners.h"

#include "util/JavaString.h"
#include "util/KvException.h"
#include "util/Messages.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ImageTextButton.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/ScreenFit.h"
#include "viewutils/UiHelper.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <mutex>

namespace {
std::mutex g_chooserMutex;
TextViewerShell::SaveFileChooser g_chooser;

QString chooseFile(QWidget* parent, const QString& extension, const QString& proposed)
{
    // Copied under the lock and called outside it, so the mutex is not held while a dialog is open
    // and a chooser may itself call setSaveFileChooser without a deadlock.
    TextViewerShell::SaveFileChooser chooser;
    {
        std::lock_guard<std::mutex> lock(g_chooserMutex);
        chooser = g_chooser;
    }
    if (chooser)
        return chooser(parent, extension);
    const QString title = ViewUtilsMessages::getString(QStringLiteral("Save"));
    const QString filter = extension.isNull() ? QString() : extension + QStringLiteral(";;*.*");
    return DialogAnswerSeam::choosePath(DialogRequest{QStringLiteral("saveFile"), title, filter, QString()},
                                        [&]() { return QFileDialog::getSaveFileName(parent, title, proposed, filter); });
}
} // namespace

void TextViewerShell::setSaveFileChooser(SaveFileChooser chooser)
{
    std::lock_guard<std::mutex> lock(g_chooserMutex);
    g_chooser = std::move(chooser);
}

TextViewerShell::TextViewerShell(QWidget* parent)
    : m_parent(parent)
{
}

TextViewerShell::~TextViewerShell() = default;

void TextViewerShell::setTitle(const QString& title)
{
    m_title = title;
    if (m_shell)
        m_shell->setWindowTitle(title);
}

void TextViewerShell::open()
{
    auto* shell = new QWidget(m_parent.data(), Qt::Window);
    // Closing deletes the window instead of hiding it, and its children go too: the text, the
    // buttons and this viewer.
    shell->setAttribute(Qt::WA_DeleteOnClose);
    if (m_modal)
        shell->setWindowModality(Qt::ApplicationModal);
    shell->resize(450, 300);
    shell->setMinimumSize(350, 200);
    auto* grid = new QGridLayout(shell);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    shell->setWindowTitle(m_title);

    auto* text = new QPlainTextEdit(shell);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setPlainText(m_pendingText);
    // The text spans all three columns of row 0, which takes the spare height. The buttons have
    // fixed columns in row 1, so Close stays in column 2 when copy or save is left out.
    grid->addWidget(text, 0, 0, 1, 3);
    grid->setRowStretch(0, 1);

    m_listeners.clear(); // a viewer opened again builds a new window
    auto addButton = [&](int column, const char* icon, const char* key, Qt::Alignment align,
                         std::unique_ptr<ListenerBase> listener) {
        auto* button = new ImageTextButton(shell);
        button->setImage(UiHelper::getImage(QLatin1String(icon)));
        button->setText(ViewUtilsMessages::getString(QLatin1String(key)));
        // The object name is the message key, so a button can be found whatever language its label
        // is in.
        button->setObjectName(QLatin1String(key));
        grid->addWidget(button, 1, column, align);
        listener->attach(button, &ImageTextButton::clicked);
        // The listener must outlive this call to answer later clicks, so the viewer takes
        // ownership of it.
        m_listeners.push_back(std::move(listener));
    };
    if (m_copyEnabled)
        addButton(0, "copy.gif", "Copy_To_Clipboard", Qt::AlignLeft, std::make_unique<ClipboardWriter>(this));
    if (m_saveEnabled)
        addButton(1, "save.gif", "Save", Qt::AlignRight, std::make_unique<SaveTextToFileListener>(this));
    addButton(2, "closeWindow.gif", "Close", Qt::AlignRight, std::make_unique<TextOutputCloseListener>(this));

    m_shell = shell;
    m_textWidget = text;
    // The viewer lives as long as its window.
    setParent(shell);
    // Over the middle of the window it belongs to, in front of it, and
    // wholly on the screen.
    if (QWidget* owner = m_parent ? m_parent->window() : nullptr; owner && owner->isVisible())
        shell->move(owner->frameGeometry().center() - QPoint(shell->width() / 2, shell->height() / 2));
    // With a visible owner the window has been centred by now: over a centre of (800, 500), a 450
    // by 300 window has its corner at (575, 350).
    shell->show();
    ScreenFit::keepOnScreen(shell);
    shell->raise();
    shell->activateWindow();
}

void TextViewerShell::setText(const QString& text)
{
    // Kept for a window opened later; shown at once in an open one.
    m_pendingText = text;
    if (m_textWidget)
        m_textWidget->setPlainText(text);
}

void TextViewerShell::appendText(const QString& text)
{
    // Appending needs an open window; before open, the text has to come through setText.
    if (!m_textWidget)
        return;
    m_pendingText += text;
    // textCursor returns a copy that is not set back on the widget, so moving it to the end does
    // not replace the reader's own selection.
    QTextCursor cursor = m_textWidget->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

void TextViewerShell::activate()
{
    if (m_shell) {
        m_shell->raise();
        m_shell->activateWindow();
    }
}

void TextViewerShell::setImage(const QPixmap& image)
{
    if (m_shell)
        m_shell->setWindowIcon(QIcon(image));
}

void TextViewerShell::copyToClipboard()
{
    copyWidgetText(m_textWidget.data());
}

void TextViewerShell::copyWidgetText(QPlainTextEdit* textWidget)
{
    if (!textWidget)
        return;
    QApplication::clipboard()->setText(textWidget->toPlainText());
    textWidget->selectAll();
}

bool TextViewerShell::saveToFile()
{
    if (!m_textWidget)
        return false;
    return saveTextToFile(m_shell.data(), m_textWidget->toPlainText(), m_fileExtension, {}, m_saveOptions);
}

QString TextViewerShell::proposedSavePath(const QString& name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The home directory stands in when the platform names no documents folder or the named one is
    // not an existing directory.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return name.isEmpty() ? folder : QDir(folder).filePath(name);
}

bool TextViewerShell::saveTextToFile(QWidget* window, const QString& text, const QString& extension,
                                     const std::function<void(const std::exception&)>& onFailure)
{
    return saveTextToFile(window, text, extension, onFailure, SaveOptions{});
}

bool TextViewerShell::saveTextToFile(QWidget* window, const QString& text, const QString& extension,
                                     const std::function<void(const std::exception&)>& onFailure, const SaveOptions& options)
{
    const QString saveTitle = ViewUtilsMessages::getString(QStringLiteral("Save"));
    const QString proposed = options.suggestedName.isEmpty() ? QString() : proposedSavePath(options.suggestedName);
    QString path = chooseFile(window, extension, proposed);
    if (path.isEmpty())
        return false;
    // Done before the existence test, so that the overwrite question concerns the file really
    // written. With the extension ".txt", "notes" becomes "notes.txt"; a path already ending in it
    // stays as it is.
    if (!extension.isNull() && !path.endsWith(extension))
        path += extension;
    try {
        if (QFileInfo::exists(path)) {
            const QString question = MessageFormat::format(
                ViewUtilsMessages::getString(QStringLiteral("Overwrite_File_0")), QStringList{path});
            QMessageBox box(QMessageBox::Question, saveTitle, question, QMessageBox::Yes | QMessageBox::No, window);
            // An answer other than Yes ends the save with false before a file is opened.
            if (DialogAnswerSeam::exec(box, DialogRequest{QStringLiteral("question"), saveTitle, question, QString()})
                != QMessageBox::Yes)
                return false;
        }
        // QSaveFile writes to a temporary file and replaces the target in commit, so a failed
        // write leaves an existing file as it was.
        QSaveFile file(path);
        QString written = text;
        if (!options.lineEnd.isEmpty()) {
            // The text widget knows only "\n"; a format such as vCard wants its own line end.
            written.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            // Line ends were first reduced to "\n"; otherwise, with "\r\n" wanted, an existing
            // "\r\n" would become "\r\r\n". Now "a\r\nb\nc" comes out as "a\r\nb\r\nc".
            written.replace(QLatin1Char('\n'), options.lineEnd);
        }
        const QByteArray bytes = written.toUtf8();
        // The steps stop at the first failure. The count is compared with the encoded bytes, not
        // the text length: "é" is one character but two bytes in UTF-8.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            throw IOException(QStringLiteral("Cannot write ") + path);
        if (options.reportPlace) {
            const QString message = MessageFormat::format(ViewUtilsMessages::getString(QStringLiteral("Saved_to_0")),
                                                          QStringList{QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())});
            QMessageBox box(QMessageBox::Information, saveTitle, message, QMessageBox::Ok, window);
            box.setTextInteractionFlags(Qt::TextSelectableByMouse);
            DialogAnswerSeam::exec(box, DialogRequest{QStringLiteral("information"), saveTitle, message, QString()});
        }
        return true;
    } catch (const std::exception& failure) {
        // The user sees a general message, while the exception itself goes to onFailure when one
        // is given. The caller gets false either way.
        const QString message = ViewUtilsMessages::getString(QStringLiteral("Cannot_write_file"));
        QMessageBox box(QMessageBox::Critical, saveTitle, message, QMessageBox::Ok, window);
        DialogAnswerSeam::exec(box, DialogRequest{QStringLiteral("error"), saveTitle, message, QString()});
        if (onFailure)
            onFailure(failure);
        return false;
    }
}

void TextViewerShell::close()
{
    // The window is deleted once it has closed, and this viewer with it, so a pointer to the
    // viewer must not be used afterwards.
    if (m_shell)
        m_shell->close();
}
