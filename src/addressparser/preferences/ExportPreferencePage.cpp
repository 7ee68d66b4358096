#include "ExportPreferencePage.h"


#include "addressparser/export/ExportMessages.h"
#include "util/PreferenceStore.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace {
const QString kHideSuccess = QStringLiteral("hide_export_success_dialog");
const QString kHideCanceled = QStringLiteral("hide_export_canceled_dialog");
const QString kImmediately = QStringLiteral("export.immediately");
const QString kMinimizeAfterStart = QStringLiteral("export.minimize_application_after_start");
const QString kMinimizeAfterExport = QStringLiteral("export.minimize_application_after_export");

std::function<void()>& settingsRefresh()
{
    static std::function<void()> refresh;
    return refresh;
}
} // namespace

void ExportPreferencePage::setSettingsRefresh(std::function<void()> refresh)
{
    settingsRefresh() = std::move(refresh);
}

void ExportPreferencePage::refreshSettings()
{
    if (settingsRefresh())
        settingsRefresh()();
}

QWidget* ExportPreferencePage::createContents(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    composite->setObjectName(QStringLiteral("exportPage"));
    auto* layout = new QVBoxLayout(composite);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    auto box = [composite, layout](const char* key, const char* name) {
        auto* b = new QCheckBox(ExportMessages::getString(QString::fromLatin1(key)), composite);
        b->setObjectName(QString::fromLatin1(name));
        layout->addWidget(b);
        return b;
    };
    m_success = box("ExportPreferencePage_Show_Export_Success_Dialog", "showSuccess");
    m_canceled = box("ExportPreferencePage_Show_Export_Canceled_Dialog", "showCanceled");
    m_immediate = box("ExportPreferencePage_Immediately_Export", "exportImmediately");
    m_minimizeAfterStart = box("ExportPreferencePage_MinimizeApplicationAfterStart", "minimizeAfterStart");
    m_minimizeAfterExport = box("ExportPreferencePage_MinimizeApplicationAfterExport", "minimizeAfterExport");
    if (PreferenceStore* store = getPreferenceStore()) {
        m_success->setChecked(!store->getBoolean(kHideSuccess));
        m_canceled->setChecked(!store->getBoolean(kHideCanceled));
        m_immediate->setChecked(store->getBoolean(kImmediately));
        m_minimizeAfterStart->setChecked(store->getBoolean(kMinimizeAfterStart));
        m_minimizeAfterExport->setChecked(store->getBoolean(kMinimizeAfterExport));
    }
    // Nothing acts on this switch; its value is kept but not offered.
    hideKeepingPlace(m_minimizeAfterExport);
    return composite;
}

bool ExportPreferencePage::performOk()
{
    PreferenceStore* store = getPreferenceStore();
    if (store && m_success) {
        store->setValue(kHideSuccess, !m_success->isChecked());
        store->setValue(kHideCanceled, !m_canceled->isChecked());
        store->setValue(kImmediately, m_immediate->isChecked());
        store->setValue(kMinimizeAfterStart, m_minimizeAfterStart->isChecked());
        store->setValue(kMinimizeAfterExport, m_minimizeAfterExport->isChecked());
    }
    refreshSettings();
    return true;
}

void ExportPreferencePage::performDefaults()
{
    if (m_success) {
        m_success->setChecked(true);
        m_canceled->setChecked(true);
        m_immediate->setChecked(false);
        m_minimizeAfterStart->setChecked(false);
        m_minimizeAfterExport->setChecked(false);
    }
    PreferencePage::performDefaults();
}
