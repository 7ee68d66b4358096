#pragma once

#include "viewutils/ProgressView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QToolButton>
#include <QWidget>

class ApplicationProgressThread;
class ProgressThreadManager;
class ProgressViewDialog;

/// The progress area at the bottom of the main view: moves while exports run
/// and opens the list of jobs ("Show Progresses").
class ApplicationProgressBar : public QWidget, public ProgressView {
    Q_OBJECT
public:
    ApplicationProgressBar(QWidget* parent, ProgressThreadManager* manager);
    ~ApplicationProgressBar() override;

    void startAnimation() override;
    void stopAnimation() override;
    void showFailureState(bool failed) override;
    void setButtonEnabled(bool enabled) override;
    void openProgressView() override;

    QLabel* getLabel() const { return m_label; }
    QToolButton* getToolItem() const { return m_toolItem; }
    ProgressViewDialog* lastViewer() const;

private:
    ProgressThreadManager* m_manager;
    QLabel* m_label;
    QProgressBar* m_progressBar;
    QLineEdit* m_countField;
    QToolButton* m_toolItem;
    QPointer<ApplicationProgressThread> m_animation;
    QPointer<QObject> m_viewer;
};
