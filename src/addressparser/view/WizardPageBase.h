#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <QLabel>

class ApplicationIntegrationWizard;
class ApplicationIntegrationWizardDialog;

/// A page of the integration wizard. Its control is a frame of the wizard's
/// numbered step list (clickable, the current step bold), a thin line and
/// the page's own contents.
class WizardPageBase : public QObject {
    Q_OBJECT
public:
    /// The title is the text of the key that the page name is.
    WizardPageBase(ApplicationIntegrationWizard* wizard, const QString& pageName);
    ~WizardPageBase() override;

    void createControl(QWidget* parent);
    QWidget* getControl() const { return m_control.data(); }

    virtual WizardPageBase* getNextPage();
    virtual bool canFlipToNextPage();
    virtual bool isPageComplete() { return m_complete; }
    virtual void performHelp() {}

    void setPageComplete(bool complete);
    QString getName() const { return m_name; }
    QString getTitle() const { return m_title; }
    void setTitle(const QString& title);
    QString getDescription() const { return m_description; }
    void setDescription(const QString& description);
    QString getMessage() const { return m_message; }
    void setMessage(const QString& message);
    QString getErrorMessage() const { return m_errorMessage; }
    void setErrorMessage(const QString& message);
    ApplicationIntegrationWizard* getWizard() const { return m_wizard; }
    /// The step labels of this page's frame, in step order.
    QList<QLabel*> stepLabels() const { return m_stepLabels; }

protected:
    virtual void createPageContents(QWidget* parent) = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void changed();

    ApplicationIntegrationWizard* m_wizard;
    QString m_name;
    QString m_title;
    QString m_description;
    QString m_message;
    QString m_errorMessage;
    bool m_complete = true;
    QPointer<QWidget> m_control;
    QList<QLabel*> m_stepLabels;
};
