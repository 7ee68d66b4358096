#include "HotkeyPreferencePage.h"

#include "HotKeyPageSelectionListener.h"
#include "PreferenceHelp.h"
#include "hotkey/HotKeyApplicationStore.h"
#include "hotkey/HotKeyComboSupport.h"
#include "hotkey/HotKeyManager.h"
#include "hotkey/HotKeyPreferenceKeys.h"
#include "util/JavaString.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <exception>

namespace {
std::function<void()>& hotKeyStateRefresh()
{
    static std::function<void()> refresh;
    return refresh;
}

std::function<void(PreferenceStore*)>& hotKeyRestart()
{
    static std::function<void(PreferenceStore*)> restart;
    return restart;
}

QString ui(const char* key)
{
    return ViewUtilsMessages::getString(QString::fromLatin1(key));
}

QString main(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}

QComboBox* newCombo(QWidget* parent, const QStringList& items, const char* name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(false);
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    return combo;
}

// First item, then the stored name when it is one of the items.
void showStored(QComboBox* combo, const QString& stored)
{
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    const QString name = JavaString::trim(stored);
    if (name.isEmpty())
        return;
    const int index = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

QString selectedName(const QComboBox* combo)
{
    return combo && combo->currentIndex() >= 0 ? combo->currentText() : QString(QLatin1String(""));
}
} // namespace

void HotkeyPreferencePage::setHotKeyStateRefresh(std::function<void()> refresh)
{
    hotKeyStateRefresh() = std::move(refresh);
}

void HotkeyPreferencePage::setHotKeyRestart(std::function<void(PreferenceStore*)> restart)
{
    hotKeyRestart() = std::move(restart);
}

QWidget* HotkeyPreferencePage::createContents(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    auto* layout = new QVBoxLayout(composite);
    layout->setContentsMargins(0, 0, 0, 0);
    createHotKeyGroup(composite);
    createCaptureGroup(composite);
    layout->addStretch(1);
    loadHotKeyValues();
    return composite;
}

void HotkeyPreferencePage::createHotKeyGroup(QWidget* parent)
{
    auto* group = new QGroupBox(ui("HotKey_HotKey"), parent);
    parent->layout()->addWidget(group);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    auto* description = new QLabel(main("HotkeyPreferencePage_HotKeyDesc"), group);
    description->setWordWrap(true);
    grid->addWidget(description, 0, 0, 1, 2);
    m_enable = new QCheckBox(ui("enabled"), group);
    m_enable->setObjectName(QStringLiteral("hotKeyEnabled"));
    grid->addWidget(m_enable, 1, 0, 1, 2);
    new HotKeyPageSelectionListener(m_enable, this);
    m_modifier = newCombo(group, HotKeyComboSupport::getModifierNames(), "hotKeyModifier");
    HotKeyComboSupport::attachModifierListener(m_modifier);
    m_key = newCombo(group, HotKeyComboSupport::getKeyNames(), "hotKeyKey");
    m_key->setMaxVisibleItems(10);
    HotKeyComboSupport::attachKeyListener(m_key);
    grid->addWidget(m_modifier, 2, 0);
    grid->addWidget(m_key, 2, 1);
}

void HotkeyPreferencePage::createCaptureGroup(QWidget* parent)
{
    auto* group = new QGroupBox(ui("HotKey_Capture"), parent);
    parent->layout()->addWidget(group);
    auto* grid = new QGridLayout(group);
    auto* description = new QLabel(main("HotkeyPreferencePage_CaptureDesc"), group);
    description->setWordWrap(true);
    description->setMinimumWidth(200);
    grid->addWidget(description, 0, 0, 1, 2);
    m_capture = new QCheckBox(ui("enabled"), group);
    m_capture->setObjectName(QStringLiteral("captureEnabled"));
    grid->addWidget(m_capture, 1, 0, 1, 2);
}

void HotkeyPreferencePage::loadHotKeyValues()
{
    const PreferenceStore* store = getPreferenceStore();
    const QList<HotKeyApplication> entries = store ? HotKeyApplicationStore::load(*store) : QList<HotKeyApplication>();
    if (!entries.isEmpty()) {
        const HotKeyApplication& first = entries.first();
        m_enable->setChecked(first.isEnabled());
        showStored(m_modifier, first.getModifier());
        showStored(m_key, first.getKey());
    } else {
        m_enable->setChecked(false);
        m_modifier->setCurrentIndex(-1);
        m_key->setCurrentIndex(-1);
    }
    // Without a stored entry the combos start disabled too, like any time
    // the box is off.
    updateComboState();
    m_capture->setChecked(store && store->getBoolean(HotKeyPreferenceKeys::kCaptureEnabled));
}

void HotkeyPreferencePage::saveHotKeyValues()
{
    PreferenceStore* store = getPreferenceStore();
    if (!store || !m_enable)
        return;
    const HotKeyApplication entry(kApplication, selectedName(m_modifier), selectedName(m_key), m_enable->isChecked());
    updateComboState();
    HotKeyApplicationStore::save(*store, {entry});
    // A failed restart is the dialog's to report (it stays open); the capture
    // switch is stored and the tray follows first, so that only the hot key
    // itself is left undone.
    std::exception_ptr restartFailure;
    try {
        if (hotKeyRestart())
            hotKeyRestart()(store);
        else if (HotKeyManager::hasReceiver())
            HotKeyManager::restart(store);
    } catch (...) {
        restartFailure = std::current_exception();
    }
    store->setValue(HotKeyPreferenceKeys::kCaptureEnabled, m_capture->isChecked());
    if (hotKeyStateRefresh())
        hotKeyStateRefresh()();
    if (restartFailure)
        std::rethrow_exception(restartFailure);
}

void HotkeyPreferencePage::updateComboState()
{
    const bool on = m_enable && m_enable->isChecked();
    if (m_modifier)
        m_modifier->setEnabled(on);
    if (m_key)
        m_key->setEnabled(on);
}

bool HotkeyPreferencePage::performOk()
{
    saveHotKeyValues();
    return true;
}

void HotkeyPreferencePage::performHelp()
{
    PreferenceHelp::openHelpPage(kHelpPage);
}
