#pragma once

#include "PreferencePage.h"

#include <QPointer>
#include <functional>

#include <QCheckBox>
#include <QComboBox>

/// Edits the one global hot key (on/off, modifier, key) kept in
/// "hotkey.applicationData" and the tray-click capture switch
/// "hotkey.capture.enabled". OK restarts the running hot key and lets the
/// tray follow the new settings.
class HotkeyPreferencePage : public PreferencePage {
    Q_OBJECT
public:
    static inline const QString kNodeId = QStringLiteral("hotKeyPreference");
    static inline const QString kHelpPage = QStringLiteral("pref_hotkey_capture.htm");
    /// The application name of the page's one entry.
    static inline const QString kApplication = QStringLiteral("_dummy_");

    bool performOk() override;
    void performHelp() override;

    void createHotKeyGroup(QWidget* parent);
    void createCaptureGroup(QWidget* parent);
    void loadHotKeyValues();
    void saveHotKeyValues();
    /// Both combos are enabled exactly while the enable box is on.
    void updateComboState();

    /// What lets the tray follow the hot-key settings after OK (the
    /// application's refresh); none installed: nothing.
    static void setHotKeyStateRefresh(std::function<void()> refresh);
    /// What restarts the capture with the entry just stored; none installed:
    /// the hot-key manager's restart, while a capture receiver is registered.
    static void setHotKeyRestart(std::function<void(PreferenceStore*)> restart);

    QCheckBox* enableBox() const { return m_enable.data(); }
    QComboBox* modifierCombo() const { return m_modifier.data(); }
    QComboBox* keyCombo() const { return m_key.data(); }
    QCheckBox* captureBox() const { return m_capture.data(); }

protected:
    QWidget* createContents(QWidget* parent) override;

private:
    QPointer<QCheckBox> m_enable;
    QPointer<QComboBox> m_modifier;
    QPointer<QComboBox> m_key;
    QPointer<QCheckBox> m_capture;
};
