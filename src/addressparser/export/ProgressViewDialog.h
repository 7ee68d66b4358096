#pragma once

#include <QObject>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>
#include <memory>

class ProgressThreadManager;
class ProgressThreadRunner;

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

private:
    void createContents();

    QPointer<QWidget> m_parentShell;
    ProgressThreadManager* m_manager;
    QPointer<QWidget> m_shell;
    QPointer<QScrollArea> m_scroll;
    QPointer<QWidget> m_content;
};
