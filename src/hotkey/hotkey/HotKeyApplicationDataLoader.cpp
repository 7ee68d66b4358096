#include "HotKeyApplicationDataLoader.h"

#include "HotKeyApplicationLookup.h"

#include "util/PreferenceStore.h"

#include <QAction>

void HotKeyApplicationDataLoader::run() const
{
    QAction* widget = m_widget ? m_widget() : nullptr;
    if (!widget || !m_store)
        return;
    widget->setChecked(HotKeyApplicationLookup::anyEnabledInStore(*m_store));
}
