#pragma once

#include <QList>
#include <QMainWindow>
#include <functional>

/// The shell that holds the main view. Its close listeners run on every
/// close (close box, "Close Window"), after which it is deleted. A close
/// that comes while a modal dialog runs over it ends that dialog first.
class MainShell : public QMainWindow {
    Q_OBJECT
public:
    using CloseListener = std::function<void(MainShell& shell)>;

    explicit MainShell(QWidget* parent = nullptr);
    int addCloseListener(CloseListener listener);
    void removeCloseListener(int id);
    int closeListenerCount() const { return int(m_listeners.size()); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /// How often a close waits for dialogs over the shell to end.
    static constexpr int kCloseRetryMs = 20;

    QList<QPair<int, CloseListener>> m_listeners;
    bool m_closeRetry = false;
    int m_nextId = 1;
};
