#pragma once

#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QWidget>

/// A window of the program showing a local page that ships beside it.
/// Open while it is open only brings it to the front.
class BrowserWindow {
public:
    explicit BrowserWindow(QWidget* parent) : m_parent(parent) {}
    virtual ~BrowserWindow();

    /// `path` starts with "/" and is taken below the program's folder.
    void open(const QString& path, const QString& title);
    QTextBrowser* getBrowser() const { return m_browser.data(); }
    QWidget* getShell() const { return m_shell.data(); }
    /// The file a path names.
    static QString localFile(const QString& path);

private:
    QPointer<QWidget> m_parent;
    QPointer<QWidget> m_shell;
    QPointer<QTextBrowser> m_browser;
};

/// The demo page "/doc/example/outlook_movie.html".
class DemoMovieLink : public BrowserWindow {
public:
    static inline const QString PATH = QStringLiteral("/doc/example/outlook_movie.html");
    using BrowserWindow::BrowserWindow;
    void run();
    /// PATH, or its German version ("_de" before ".html") in a German interface.
    static QString pagePath();
};
