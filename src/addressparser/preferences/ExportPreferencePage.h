#pragma once

#include "PreferencePage.h"

#include <QPointer>
#include <functional>

#include <QCheckBox>

/// The export road's switches: the success and cancel notices, the export
/// right after a parse, and the minimising of the main window.
class ExportPreferencePage : public PreferencePage {
    Q_OBJECT
public:
    bool performOk() override;
    void performDefaults() override;

    QCheckBox* successBox() const { return m_success.data(); }
    QCheckBox* canceledBox() const { return m_canceled.data(); }
    QCheckBox* immediateBox() const { return m_immediate.data(); }
    QCheckBox* minimizeAfterStartBox() const { return m_minimizeAfterStart.data(); }
    QCheckBox* minimizeAfterExportBox() const { return m_minimizeAfterExport.data(); }

    /// Refreshes the main view from the settings after OK or Apply of the
    /// pages whose settings it shows at once (export, targets, separators,
    /// salutations); the program installs it.
    static void setSettingsRefresh(std::function<void()> refresh);
    static void refreshSettings();

protected:
    QWidget* createContents(QWidget* parent) override;

private:
    QPointer<QCheckBox> m_success;
    QPointer<QCheckBox> m_canceled;
    QPointer<QCheckBox> m_immediate;
    QPointer<QCheckBox> m_minimizeAfterStart;
    QPointer<QCheckBox> m_minimizeAfterExport;
};
