#include "viewutils/TextViewerShell.h"

#include "util/JavaString.h"
#include "util/Messages.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ImageTextButton.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/UiHelper.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QSaveFile>
#include <mutex>

namespace {
std::mutex g_chooserMutex;
TextViewerShell::SaveFileChooser g_chooser;

QString chooseFile(QWidget* parent, const QString& extension)
{
    TextViewerShell::SaveFileChooser chooser;
    {
        std::lock_guard<std::mutex> lock(g_chooserMutex);
        chooser = g_chooser;
    }
    if (chooser)
        return chooser(parent, extension);
    const QString filter = extension.isNull() ? QString() : extension + QStringLiteral(";;*.*");
    return QFileDialog::getSaveFileName(parent, ViewUtilsMessages::getString(QStringLiteral("Save")), QString(), filter);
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

void TextViewerShell::setTitle(const QString& title)
{
    m_title = title;
    if (m_shell)
        m_shell->setWindowTitle(title);
}

void TextViewerShell::open()
{
    auto* shell = new QWidget(m_parent.data(), Qt::Window);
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
    grid->addWidget(text, 0, 0, 1, 3);
    grid->setRowStretch(0, 1);

    auto addButton = [&](int column, const char* icon, const char* key, Qt::Alignment align, auto action) {
        auto* button = new ImageTextButton(shell);
        button->setImage(UiHelper::getImage(QLatin1String(icon)));
        button->setText(ViewUtilsMessages::getString(QLatin1String(key)));
        button->setObjectName(QLatin1String(key));
        grid->addWidget(button, 1, column, align);
        QObject::connect(button, &ImageTextButton::clicked, this, [this, action]() {
            ListenerBase::guard([this, action]() { (this->*action)(); });
        });
    };
    if (m_copyEnabled)
        addButton(0, "copy.gif", "Copy_To_Clipboard", Qt::AlignLeft, &TextViewerShell::copyToClipboard);
    if (m_saveEnabled)
        addButton(1, "save.gif", "Save", Qt::AlignRight, [] {}  == nullptr ? nullptr : &TextViewerShell::saveToFileSlot);
    addButton(2, "closeWindow.gif", "Close", Qt::AlignRight, &TextViewerShell::close);

    m_shell = shell;
    m_textWidget = text;
    // The viewer lives as long as its window.
    setParent(shell);
    shell->show();
}
