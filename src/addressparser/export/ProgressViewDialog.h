#pragma once

#include <QObject>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>
#include <memory>

class KeepOnScreenListener;
class ProgressThreadManager;
class ProgressThreadRunner;
class ProgressViewDialog;

/// Listens to the viewer's window: once it closes, no row is kept on screen
/// any more (the rows go away with the window).
class ProgressViewAction : public QObject {
public:
    explicit ProgressViewAction(ProgressViewDialog* viewer, QWidget* shell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ProgressViewDialog* m_viewer;
};

/// The window listing the background jobs, one progress row per job, with
/// Clean Up (drops ended jobs) and Close. Lives as long as its window.
class ProgressViewDialog : public QObject {
    Q_OBJECT
public:
    ProgressViewDialog(QWidget* parentShell, ProgressThreadManager* manager);

    void open();
    void refresh();
    void addJobRow(const std::shared_ptr<ProgressThreadRunner>& job);
    QWidget* getShell() const { return m_shell.data(); }
    QWidget* content() const { return m_content.data(); }
    int rowCount() const;
    /// The rows, in job order: each holds the job's stop bar and a spacer.
    QList<QWidget*> rows() const;
    /// Attaches the keep-on-screen listener to every row, or detaches it.
    void setKeepOnScreen(bool keep);
    KeepOnScreenListener* keepOnScreenListener() const { return m_keepOnScreen; }
    QScrollArea* scrolledArea() const { return m_scroll.data(); }

private:
    void createContents();

    QPointer<QWidget> m_parentShell;
    ProgressThreadManager* m_manager;
    QPointer<QWidget> m_shell;
    QPointer<QScrollArea> m_scroll;
    QPointer<QWidget> m_content;
    KeepOnScreenListener* m_keepOnScreen = nullptr;
};
