#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class PreferencePageContainer;
class PreferenceStore;
#include <QPushButton>

/// Base of every settings page. The page builds its controls once, when it is
/// first shown (createControl), writes the store only in performOk and keeps
/// its own validity, message and error line, which its container shows.
/// Below the contents it places Restore Defaults and Apply unless the page
/// drops them (noDefaultAndApplyButton before the controls are built).
class PreferencePage : public QObject {
    Q_OBJECT
public:
    PreferencePage();
    ~PreferencePage() override;

    /// Builds the page's control into `parent`: the contents of createContents
    /// and, unless dropped, the Restore Defaults and Apply row. Once only.
    void createControl(QWidget* parent);
    QWidget* getControl() const { return m_control.data(); }

    virtual bool performOk() { return true; }
    virtual void performDefaults();
    virtual void performHelp() {}
    /// Apply: performOk of this page alone.
    virtual void performApply() { performOk(); }
    /// Whether the page may be left (the tree refuses to leave an invalid page).
    virtual bool okToLeave() { return isValid(); }

    bool isValid() const { return m_valid; }
    void setValid(bool valid);
    QString getErrorMessage() const { return m_errorMessage; }
    void setErrorMessage(const QString& message);
    QString getMessage() const { return m_message; }
    void setMessage(const QString& message);
    QString getTitle() const { return m_title; }
    void setTitle(const QString& title);
    QString getDescription() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }

    void setContainer(PreferencePageContainer* container) { m_container = container; }
    PreferencePageContainer* getContainer() const { return m_container; }
    /// The container's store, else the one set on the page.
    PreferenceStore* getPreferenceStore() const;
    void setPreferenceStore(PreferenceStore* store) { m_store = store; }

    /// Hides a control but keeps its place in the layout.
    static void hideKeepingPlace(QWidget* control);
    /// "app.<id>.enabled", a target's switch.
    static QString enabledKey(const QString& applicationId);

    void noDefaultAndApplyButton() { m_createDefaultAndApply = false; }
    bool hasDefaultAndApplyButtons() const { return m_createDefaultAndApply; }
    QPushButton* defaultsButton() const { return m_defaultsButton.data(); }
    QPushButton* applyButton() const { return m_applyButton.data(); }

protected:
    /// The page's own controls, in a new widget on `parent`.
    virtual QWidget* createContents(QWidget* parent) = 0;

private:
    void updateApplyButton();

    QPointer<QWidget> m_control;
    QPointer<QPushButton> m_defaultsButton;
    QPointer<QPushButton> m_applyButton;
    PreferencePageContainer* m_container = nullptr;
    PreferenceStore* m_store = nullptr;
    bool m_valid = true;
    bool m_createDefaultAndApply = true;
    QString m_errorMessage;
    QString m_message;
    QString m_title;
    QString m_description;
};
