#pragma once

#include <QPointer>
#include <functional>

class QAction;
class PreferenceStore;

/// Brings the main window's capture toggle in line with
/// "hotkey.capture.enabled". Posted to the GUI thread; does nothing while
/// the window offers no toggle (or it is gone).
class HotKeyCaptureToggleUpdater {
public:
    /// toggle: the window's current toggle, or nullptr.
    using ToggleSource = std::function<QAction*()>;
    HotKeyCaptureToggleUpdater(ToggleSource toggle, const PreferenceStore* store)
        : m_toggle(std::move(toggle)), m_store(store)
    {
    }
    void run() const;
    void operator()() const { run(); }

private:
    ToggleSource m_toggle;
    const PreferenceStore* m_store;
};
