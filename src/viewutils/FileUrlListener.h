#pragma once

#include "viewutils/ListenerBase.h"

#include <QPointer>
#include <QWidget>

class QTextBrowser;

/// Reloads the page of a browser window (one made by
/// WebPageFetcher::showInBrowserShell) when its event comes; a window or
/// browser that is gone is left alone.
class FileUrlListener : public ListenerBase {
public:
    explicit FileUrlListener(QWidget* browserWindow) : m_window(browserWindow) {}

    /// The window's browser, or null once it is gone.
    QTextBrowser* browser() const;

protected:
    void handle(const SelectionEvent& event) override;

private:
    QPointer<QWidget> m_window;
};
