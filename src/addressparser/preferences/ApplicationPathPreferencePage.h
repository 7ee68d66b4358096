#pragma once

#include "AlwaysEnabledPage.h"
#include "PreferencePage.h"

#include <QPointer>
#include <functional>
#include <memory>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
class ApplicationEnabledCheckListener;
class ApplicationPathModifyListener;
class ApplicationPathSearchListener;

/// Base of the settings page of a target that starts an outside program:
/// the target's enable box ("app.<id>.enabled"), the program's file name
/// with a disk search for it, and its path ("app.<id>.path").
class ApplicationPathPreferencePage : public PreferencePage, public AlwaysEnabledPage {
    Q_OBJECT
public:
    /// Lets the user pick a folder, searches it for files of `name` (any
    /// case) and returns the hit the user chose, or a null text. The disk
    /// search of the UI components unless a test puts another in its place.
    using FileSearch = std::function<QString(const QStringList& excluded, const QString& name, QWidget* shell)>;
    static void setFileSearch(FileSearch search);
    static QString searchFile(const QStringList& excluded, const QString& name, QWidget* shell);

    ApplicationPathPreferencePage();
    ~ApplicationPathPreferencePage() override;

    virtual QString getApplicationPath() const;
    virtual void loadValues();
    virtual void setApplicationPath(const QString& path);
    virtual QString getDefaultPath() = 0;
    virtual void setApplicationName(const QString& name) { m_applicationName = name; }
    virtual QString getApplicationId() const = 0;
    virtual void setNameEditable(bool editable) { m_nameEditable = editable; }
    void setAlwaysEnabled() override;

    bool performOk() override;
    void performDefaults() override;

    void updateState();
    void checkPath(bool focus);
    void saveValues();
    /// The Search button's work: the name field's file searched on the disk.
    void searchApplication();

    QCheckBox* enableBox() const { return m_enableBox.data(); }
    QLineEdit* nameText() const { return m_nameText.data(); }
    QLineEdit* pathText() const { return m_pathText.data(); }
    QPushButton* searchButton() const { return m_searchButton.data(); }
    QPushButton* browseButton() const { return m_browseButton.data(); }
    QLabel* pathLabel() const { return m_pathLabel.data(); }
    bool isAlwaysEnabled() const { return m_alwaysEnabled; }

protected:
    QWidget* createContents(QWidget* parent) override;

private:
    void browse();

    bool m_nameEditable = true;
    bool m_alwaysEnabled = false;
    QString m_applicationName;
    QPointer<QWidget> m_composite;
    QPointer<QCheckBox> m_enableBox;
    QPointer<QLineEdit> m_nameText;
    QPointer<QPushButton> m_searchButton;
    QPointer<QLabel> m_pathLabel;
    QPointer<QLineEdit> m_pathText;
    QPointer<QPushButton> m_browseButton;
    std::unique_ptr<ApplicationEnabledCheckListener> m_enabledListener;
    std::unique_ptr<ApplicationPathModifyListener> m_modifyListener;
    std::unique_ptr<ApplicationPathSearchListener> m_searchListener;
};
