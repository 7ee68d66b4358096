/*
 * Reaches the window through the plugin holder and skips the dialog without one; the layout step
 * runs either way, while the composite exists.
 */
#include "OpenUserDefinedFieldPrefsListener.h"

#include "IMainWindow.h"
#include "IPlugin.h"
#include "PluginHolder.h"

#include <QLayout>

void OpenUserDefinedFieldPrefsListener::handle(const SelectionEvent&)
{
    IMainWindow* window = PluginHolder::getDefault()->getWindow();
    if (window)
        window->openPreferences(QStringLiteral("userDefinedFieldPreference"), false);
    if (m_composite && m_composite->layout())
        m_composite->layout()->activate();
}
