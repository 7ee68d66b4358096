#pragma once

#include <QList>
#include <QMainWindow>
#include <functional>

/// The shell that holds the main view. Its close listeners run on every
/// close (close box, "Close Window"), after which it is deleted.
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
    QList<QPair<int, CloseListener>> m_listeners;
    int m_nextId = 1;
};
