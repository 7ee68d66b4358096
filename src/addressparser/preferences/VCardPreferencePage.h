#pragma once

#include "AlwaysEnabledPage.h"
#include "PreferencePage.h"

#include <QPointer>
#include <memory>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "viewutils/HintBox.h"
class BrowseProgramListener;
class VCardCallPreviewListener;
class VCardCallProgramCheckListener;
class VCardEnableCheckListener;

/// Settings of the vCard target: enabled, and whether an export hands the
/// card's file to a program (program, parameters and a preview of the call)
/// instead of showing it.
class VCardPreferencePage : public PreferencePage, public AlwaysEnabledPage {
    Q_OBJECT
public:
    VCardPreferencePage();
    ~VCardPreferencePage() override;

    QString getApplicationId() const { return QStringLiteral("VCard"); }
    void setAlwaysEnabled() override;
    void checkProgram(bool focus);
    /// Program and parameters (a single blank without parameters), with the
    /// card's path when `withFile`; null without a program. Not trimmed.
    QString getCommandLine(bool withFile) const;
    void updateState();
    void saveValues();
    void loadValues();
    /// The temporary folder with a closing separator.
    static QString getTempDirectory();
    /// The folder and name pattern of the card a program call receives.
    static QString cardPlace();
    /// The preview line for the current texts.
    void updatePreview();
    void browseProgram();

    bool performOk() override;
    void performDefaults() override;
    void performHelp() override;

    bool isLoading() const { return m_loading; }
    QCheckBox* enableBox() const { return m_enableBox.data(); }
    QCheckBox* callBox() const { return m_callBox.data(); }
    HintBox* hintBox() const { return m_hintBox.data(); }
    QLineEdit* programText() const { return m_programText.data(); }
    QPushButton* browseButton() const { return m_browseButton.data(); }
    QLineEdit* parameterText() const { return m_parameterText.data(); }
    QLabel* previewLabel() const { return m_previewLabel.data(); }

protected:
    QWidget* createContents(QWidget* parent) override;

private:
    void updateEnablement();

    bool m_alwaysEnabled = false;
    bool m_loading = false;
    QPointer<QCheckBox> m_enableBox;
    QPointer<QCheckBox> m_callBox;
    QPointer<HintBox> m_hintBox;
    QPointer<QLabel> m_programLabel;
    QPointer<QLineEdit> m_programText;
    QPointer<QPushButton> m_browseButton;
    QPointer<QLabel> m_parameterLabel;
    QPointer<QLineEdit> m_parameterText;
    QPointer<QLabel> m_previewLabel;
    std::unique_ptr<VCardEnableCheckListener> m_enableListener;
    std::unique_ptr<VCardCallProgramCheckListener> m_callListener;
    std::unique_ptr<VCardCallPreviewListener> m_previewListener;
    std::unique_ptr<BrowseProgramListener> m_browseListener;
};
