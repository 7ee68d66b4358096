#pragma once

#include <functional>

class QAction;
class PreferenceStore;

/// Sets the main window's hot-key check item to whether any stored hot key
/// is enabled. Posted to the GUI thread when the hot-key state changes; does
/// nothing while the window offers no such item (or it is gone).
class HotKeyApplicationDataLoader {
public:
    using WidgetSource = std::function<QAction*()>;
    HotKeyApplicationDataLoader(WidgetSource widget, const PreferenceStore* store)
        : m_widget(std::move(widget)), m_store(store)
    {
    }
    void run() const;
    void operator()() const { run(); }

private:
    WidgetSource m_widget;
    const PreferenceStore* m_store;
};
