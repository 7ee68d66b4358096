#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class ExtractFieldsInputWizard;

/// One page of the web-form wizard: its texts, its control (built when the
/// wizard dialog opens) and its place in the page flow.
class WebFormWizardPage {
public:
    WebFormWizardPage(ExtractFieldsInputWizard* wizard, const QString& name, const QString& title,
                      const QString& description);
    virtual ~WebFormWizardPage() = default;
    WebFormWizardPage(const WebFormWizardPage&) = delete;
    WebFormWizardPage& operator=(const WebFormWizardPage&) = delete;

    QString getName() const { return m_name; }
    QString getTitle() const { return m_title; }
    QString getDescription() const { return m_description; }
    ExtractFieldsInputWizard* getWizard() const { return m_wizard; }

    /// Builds the page's controls in `parent` and keeps the result.
    virtual void createControl(QWidget* parent) = 0;
    QWidget* getControl() const { return m_control.data(); }

    /// Next is enabled while the current page is complete and not the last.
    virtual bool isPageComplete() { return true; }
    /// The page Next leads to (may prepare it); null for none.
    virtual WebFormWizardPage* getNextPage() { return nullptr; }
    /// Whether the page has a next page at all (no preparing).
    virtual bool hasNextPage() const { return false; }
    virtual void performHelp();

    /// The page Back returns to: the one this page was reached from.
    WebFormWizardPage* getPreviousPage() const { return m_previous; }
    void setPreviousPage(WebFormWizardPage* page) { m_previous = page; }

protected:
    void setControl(QWidget* control) { m_control = control; }
    /// A text of the main message bundle.
    static QString message(const char* key);

private:
    ExtractFieldsInputWizard* m_wizard;
    QString m_name;
    QString m_title;
    QString m_description;
    QPointer<QWidget> m_control;
    WebFormWizardPage* m_previous = nullptr;
};
