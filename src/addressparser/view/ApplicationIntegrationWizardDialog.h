#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

class ApplicationIntegrationWizard;
class WizardPageBase;

/// The window of the integration wizard: title and message over a stack of
/// pages, then Help, Back, Next, Finish and Cancel. Next and Finish first
/// write the shown target's settings; leaving without any enabled target
/// asks first.
class ApplicationIntegrationWizardDialog : public QDialog {
    Q_OBJECT
public:
    ApplicationIntegrationWizardDialog(QWidget* parentShell, ApplicationIntegrationWizard* wizard);
    ~ApplicationIntegrationWizardDialog() override;

    /// Builds every step's control and shows the first step.
    void create();
    /// create, then the modal loop; the return code.
    int openDialog();

    ApplicationIntegrationWizard* getWizard() const { return m_wizard; }
    WizardPageBase* getCurrentPage() const { return m_current; }
    void showPage(WizardPageBase* page);
    void updateButtons();
    void updateTitleBar();

    bool applySettingsPage();
    bool confirmLeave();
    void nextPressed();
    void backPressed();
    void finishPressed();
    void cancelPressed();
    void helpPressed();

    QPushButton* backButton() const { return m_back.data(); }
    QPushButton* nextButton() const { return m_next.data(); }
    QPushButton* finishButton() const { return m_finish.data(); }
    QPushButton* cancelButton() const { return m_cancel.data(); }
    QLabel* titleLabel() const { return m_title.data(); }
    QLabel* messageLabel() const { return m_message.data(); }

public slots:
    void reject() override;

private:
    void display(WizardPageBase* page, bool remember);

    ApplicationIntegrationWizard* m_wizard;
    WizardPageBase* m_current = nullptr;
    QList<WizardPageBase*> m_history;
    bool m_created = false;
    QPointer<QLabel> m_title;
    QPointer<QLabel> m_message;
    QPointer<QStackedWidget> m_stack;
    QPointer<QPushButton> m_help;
    QPointer<QPushButton> m_back;
    QPointer<QPushButton> m_next;
    QPointer<QPushButton> m_finish;
    QPointer<QPushButton> m_cancel;
};
