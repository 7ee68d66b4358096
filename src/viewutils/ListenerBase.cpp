/*
 * Both entry operations end in handle, run inside guard, which turns an exception into a message
 * instead of passing it on.
 */
#include "viewutils/ListenerBase.h"

#include "util/AppLogger.h"
#include "util/KvException.h"
#include "viewutils/UiHelper.h"

void ListenerBase::widgetSelected(const SelectionEvent& event)
{
    widgetDefaultSelected(event);
}

void ListenerBase::widgetDefaultSelected(const SelectionEvent& event)
{
    guard([this, &event]() { handle(event); });
}

void ListenerBase::guard(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& e) {
        UiHelper::showExceptionInShell(e, nullptr);
    } catch (...) {
        // Something not derived from std::exception carries no readable text, so a general one is
        // supplied.
        UiHelper::showExceptionInShell(RuntimeException(QStringLiteral("Unknown failure in an event handler")), nullptr);
    }
}
