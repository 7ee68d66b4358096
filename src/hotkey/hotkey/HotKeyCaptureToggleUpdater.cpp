#include "HotKeyCaptureToggleUpdater.h"

#include "HotKeyPreferenceKeys.h"

#include "util/PreferenceStore.h"

#include <QAction>

void HotKeyCaptureToggleUpdater::run() const
{
    QAction* toggle = m_toggle ? m_toggle() : nullptr;
    if (!toggle || !m_store)
        return;
    toggle->setChecked(m_store->getBoolean(HotKeyPreferenceKeys::kCaptureEnabled));
}
