#include "viewutils/DebugConsole.h"

#include "viewutils/ClearLogAction.h"
#include "viewutils/DebugConsoleRunnable.h"
#include "viewutils/DebugInfoListener.h"
#include "viewutils/DebugInfoListener2.h"
#include "viewutils/DebugShell.h"
#include "viewutils/DebugShellAction.h"
#include "viewutils/DebugShellClipboardWriter.h"
#include "viewutils/DebugShellListener.h"
#include "viewutils/GuiThread.h"
#include "viewutils/ImageTextButton.h"
#include "viewutils/SaveLogAction.h"
#include "viewutils/TextViewerShell.h"
#include "viewutils/UiClock.h"
#include "viewutils/UiHelper.h"
#include "util/Messages.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

// --- the window -------------------------------------------------------------

DebugShell::DebugShell(DebugConsole* console)
    : m_console(console)
{
    auto* shell = new QWidget(nullptr, Qt::Window);
    shell->setAttribute(Qt::WA_DeleteOnClose);
    shell->setWindowTitle(QStringLiteral("DebugShell"));
    shell->resize(400, 800);
    auto* grid = new QGridLayout(shell);

    auto* text = new QPlainTextEdit(shell);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette palette = text->palette();
    palette.setColor(QPalette::Base, Qt::yellow);
    text->setPalette(palette);
    grid->addWidget(text, 0, 0, 1, 2);
    grid->setRowStretch(0, 1);
    m_shell = shell;
    m_textWidget = text;

    int row = 1;
    int column = 0;
    auto addButton = [&](const char* icon, const QString& label, const char* name, Qt::Alignment align,
                         std::unique_ptr<ListenerBase> listener) {
        auto* button = new ImageTextButton(shell);
        button->setImage(UiHelper::getImage(QLatin1String(icon)));
        button->setText(label);
        button->setObjectName(QLatin1String(name));
        grid->addWidget(button, row, column, align);
        listener->attach(button, &ImageTextButton::clicked);
        m_listeners.push_back(std::move(listener));
        if (++column == 2) {
            column = 0;
            ++row;
        }
    };
    addButton("copy.gif", ViewUtilsMessages::getString(QStringLiteral("Copy_To_Clipboard")), "Copy_To_Clipboard",
              Qt::AlignLeft, std::make_unique<DebugShellClipboardWriter>(this));
    addButton("save.gif", ViewUtilsMessages::getString(QStringLiteral("Save")), "Save", Qt::AlignRight,
              std::make_unique<SaveLogAction>(this));
    addButton("clear.gif", QStringLiteral("Clear"), "Clear", Qt::AlignLeft, std::make_unique<ClearLogAction>(this));
    addButton("closeWindow.gif", ViewUtilsMessages::getString(QStringLiteral("Close")), "Close", Qt::AlignRight,
              std::make_unique<DebugShellAction>(this));

    auto* box = new QCheckBox(QStringLiteral("Don't show again"), shell);
    grid->addWidget(box, row, 0, 1, 2, Qt::AlignRight);
    m_dontShowAgainBox = box;

    shell->installEventFilter(this);
    // The object lives as long as its window.
    setParent(shell);
    shell->show();
}

DebugShell::~DebugShell() = default;

bool DebugShell::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && watched == m_shell.data())
        ListenerBase::guard([this]() { DebugShellListener(this).shellClosed(); });
    return QObject::eventFilter(watched, event);
}

void DebugShell::append(const QString& text)
{
    QTextCursor cursor(m_textWidget->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    scrollToEnd();
}

void DebugShell::setText(const QString& text)
{
    m_textWidget->setPlainText(text);
    scrollToEnd();
}

void DebugShell::clear()
{
    m_textWidget->setPlainText(QStringLiteral(""));
}

void DebugShell::scrollToEnd()
{
    const int length = m_textWidget->document()->characterCount() - 1;
    QTextCursor cursor = m_textWidget->textCursor();
    cursor.setPosition(length > 0 ? length - 1 : 0);
    m_textWidget->setTextCursor(cursor);
    m_textWidget->ensureCursorVisible();
}

void DebugShell::bringToFront()
{
    m_shell->show();
    m_shell->raise();
    m_shell->activateWindow();
}

void DebugShellListener::shellClosed() const
{
    QCheckBox* box = m_shell->getDontShowAgainBox();
    if (box && box->isChecked() && m_shell->getConsole())
        m_shell->getConsole()->setEnabled(false);
}

bool SaveLogAction::save()
{
    return TextViewerShell::saveTextToFile(m_shell->getShell(), m_shell->getTextWidget()->toPlainText(),
                                           m_shell->getFileExtension(),
                                           [](const std::exception& failure) { UiHelper::showException(failure); });
}

// --- the console ------------------------------------------------------------

DebugConsole::DebugConsole() = default;

DebugConsole::~DebugConsole()
{
    if (m_window && m_window->getShell())
        delete m_window->getShell();
}

QString DebugConsole::getStampFormat()
{
    const QLocale locale;
    return locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') + locale.timeFormat(QLocale::LongFormat);
}

QString DebugConsole::stamp()
{
    return QLocale().toString(UiClock::now(), getStampFormat());
}

QString DebugConsole::stampLine()
{
    m_clock = UiClock::now();
    return QLocale().toString(m_clock, getStampFormat());
}

void DebugInfoListener::run() const
{
    const QString line = m_console->stampLine() + QStringLiteral(": ") + m_text;
    m_console->openWindow();
    m_console->getWindow()->setText(line);
}

void DebugInfoListener2::run() const
{
    const QString line = m_console->stampLine() + QStringLiteral(": ") + m_text + QLatin1Char('\n');
    m_console->openWindow();
    m_console->getWindow()->append(line);
}

void DebugConsoleRunnable::run() const
{
    if (!m_console->isWindowClosed())
        m_console->getWindow()->clear();
}

void DebugConsole::showText(const QString& text)
{
    if (!isEnabled())
        return;
    GuiThread::asyncExec([runnable = DebugInfoListener(this, text)]() { runnable.run(); }, this);
}

void DebugConsole::appendLine(const QString& text)
{
    if (!isEnabled())
        return;
    GuiThread::asyncExec([runnable = DebugInfoListener2(this, text)]() { runnable.run(); }, this);
}

void DebugConsole::clear()
{
    GuiThread::asyncExec([runnable = DebugConsoleRunnable(this)]() { runnable.run(); }, this);
}

void DebugConsole::openWindow()
{
    if (!isWindowClosed()) {
        m_window->bringToFront();
        return;
    }
    m_window = new DebugShell(this);
}

bool DebugConsole::isWindowClosed() const
{
    return m_window.isNull() || m_window->getShell() == nullptr;
}

DebugShell* DebugConsole::getWindow() const
{
    return m_window.data();
}
