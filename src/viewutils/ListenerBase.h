#pragma once

#include <QObject>
#include <functional>

/// The event a listener's handler receives: the object that fired.
struct SelectionEvent {
    QObject* source = nullptr;
};

/// Base of the program's small selection listeners and actions. Both entry
/// operations run the subclass's handler under one protection: whatever the
/// handler raises is logged and shown through UiHelper (with no parent
/// window) and goes no further, so nothing reaches the event loop.
class ListenerBase {
public:
    virtual ~ListenerBase() = default;

    void widgetSelected(const SelectionEvent& event);
    void widgetDefaultSelected(const SelectionEvent& event);

    /// Connects `signal` of `sender` to widgetSelected; the connection ends
    /// with `sender`. The listener must outlive the connection.
    template <typename Sender, typename Signal>
    QMetaObject::Connection attach(Sender* sender, Signal signal)
    {
        return QObject::connect(sender, signal, sender, [this, sender]() { widgetSelected(SelectionEvent{sender}); });
    }

    /// Runs `work` under the same protection as a handler. Every slot, timer
    /// callback and GUI runnable of the UI components goes through here.
    static void guard(const std::function<void()>& work);

protected:
    virtual void handle(const SelectionEvent& event) = 0;
};

/// A listener whose handler is a function (for one-line actions).
class FunctionListener : public ListenerBase {
public:
    explicit FunctionListener(std::function<void(const SelectionEvent&)> handler) : m_handler(std::move(handler)) {}

protected:
    void handle(const SelectionEvent& event) override
    {
        if (m_handler)
            m_handler(event);
    }

private:
    std::function<void(const SelectionEvent&)> m_handler;
};
