#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class DebugConsole;
class ListenerBase;
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QWidget>

/// The window of the debug console: the lines on a yellow ground with Copy,
/// Save, Clear and Close, and "Don't show again". It opens at construction
/// and is deleted with its window. GUI thread only.
class DebugShell : public QObject {
public:
    explicit DebugShell(DebugConsole* console);
    ~DebugShell() override;

    void append(const QString& text);
    /// Brings the window to the front.
    void bringToFront();
    void setText(const QString& text);
    void clear();
    QWidget* getShell() const { return m_shell.data(); }
    QPlainTextEdit* getTextWidget() const { return m_textWidget.data(); }
    QCheckBox* getDontShowAgainBox() const { return m_dontShowAgainBox.data(); }
    DebugConsole* getConsole() const { return m_console; }
    QString getFileExtension() const { return m_fileExtension; }
    /// The caret to the last character (0 for an empty text), so the end shows.
    void scrollToEnd();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DebugConsole* m_console;
    QPointer<QWidget> m_shell;
    QPointer<QPlainTextEdit> m_textWidget;
    QPointer<QCheckBox> m_dontShowAgainBox;
    QString m_fileExtension = QStringLiteral(".txt");
    std::vector<std::unique_ptr<ListenerBase>> m_listeners;
};
