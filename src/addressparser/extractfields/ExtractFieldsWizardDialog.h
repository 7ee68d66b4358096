#pragma once

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <memory>

class ExtractFieldsInputWizard;
class PreferenceStore;
class WebFormHelpService;
class WebFormWizardPage;

/// The window of the web-form wizard: the current page's title and
/// description above its control, and Back, Next, Finish and Cancel. Next
/// follows the page's completeness, Finish the wizard's canFinish on every
/// page. All page controls are built when the dialog is built.
class ExtractFieldsWizardDialog : public QDialog {
public:
    ExtractFieldsWizardDialog(QWidget* parent, std::shared_ptr<WebFormHelpService> helpService, PreferenceStore* store);
    ~ExtractFieldsWizardDialog() override;

    QSize getInitialSize() const { return QSize(600, 450); }
    ExtractFieldsInputWizard* getWizard() const { return m_wizard.get(); }
    WebFormWizardPage* getCurrentPage() const { return m_current; }

    void updateButtons();
    void nextPressed();
    void backPressed();
    /// Closes with Accepted when the wizard saved; a failure is shown and
    /// the dialog stays open.
    void finishPressed();
    void cancelPressed();
    void helpPressed();

    QPushButton* getBackButton() const { return m_back; }
    QPushButton* getNextButton() const { return m_next; }
    QPushButton* getFinishButton() const { return m_finish; }
    QPushButton* getCancelButton() const { return m_cancel; }

private:
    void showPage(WebFormWizardPage* page);

    std::unique_ptr<ExtractFieldsInputWizard> m_wizard;
    WebFormWizardPage* m_current = nullptr;
    QPointer<QLabel> m_title;
    QPointer<QLabel> m_description;
    QPointer<QStackedWidget> m_stack;
    QPointer<QPushButton> m_back;
    QPointer<QPushButton> m_next;
    QPointer<QPushButton> m_finish;
    QPointer<QPushButton> m_cancel;
};
