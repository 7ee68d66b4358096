#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class PreferenceStore;

/// Common ground of the parser-side settings pages: the page builds its
/// controls once, keeps its validity and error line and writes the store
/// only in performOk.
class ParserPageBase {
public:
    virtual ~ParserPageBase() = default;

    /// Builds the page's controls into parent, once.
    void createControl(QWidget* parent)
    {
        if (!m_control)
            m_control = createContents(parent);
    }
    QWidget* getControl() const { return m_control.data(); }

    virtual bool performOk() { return true; }
    virtual void performDefaults() {}
    virtual void performApply() { performOk(); }
    virtual void performHelp();
    /// The help page this page opens ("pref_<topic>.htm"); none: empty.
    virtual QString helpPage() const { return QString(); }

    bool isValid() const { return m_valid; }
    void setValid(bool valid) { m_valid = valid; }
    QString getErrorMessage() const { return m_errorMessage; }
    void setErrorMessage(const QString& message) { m_errorMessage = message; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }
    virtual void setPreferenceStore(PreferenceStore* store) { m_store = store; }
    PreferenceStore* getPreferenceStore() const;

protected:
    virtual QWidget* createContents(QWidget* parent) = 0;

private:
    QPointer<QWidget> m_control;
    PreferenceStore* m_store = nullptr;
    bool m_valid = true;
    QString m_errorMessage;
    QString m_description;
};
