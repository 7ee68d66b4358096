#pragma once

#include <QObject>
#include <functional>

/// Hand-offs to the GUI thread. Background threads never touch widgets
/// themselves; they give the work to these functions.
///
/// A runnable that raises is logged here and goes no further: nothing may
/// leave a queued call into the event loop.
namespace GuiThread {

/// True on the thread that runs the application's event loop.
bool isGuiThread();

/// Runs `work` later on the GUI thread and returns at once. When `context`
/// is given, the work is dropped if that object is deleted first. Without an
/// application object the work is dropped.
void asyncExec(std::function<void()> work, QObject* context = nullptr);

/// Runs `work` on the GUI thread and waits until it has run. On the GUI
/// thread itself (or without an application object) it runs directly.
/// `abandon`, when given, is polled while waiting: once it answers true the
/// caller stops waiting (the work may still run later unless `context` is
/// deleted first). Returns true when the work ran to its end.
bool syncExec(const std::function<void()>& work, const std::function<bool()>& abandon = {},
              QObject* context = nullptr);

} // namespace GuiThread
