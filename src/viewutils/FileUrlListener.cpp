/*
 * On each event this listener looks up the window's QTextBrowser afresh and reloads it if found.
 */
#include "viewutils/FileUrlListener.h"

#include <QTextBrowser>

QTextBrowser* FileUrlListener::browser() const
{
    return m_window ? m_window->findChild<QTextBrowser*>() : nullptr;
}

void FileUrlListener::handle(const SelectionEvent& event)
{
    (void)event;
    if (QTextBrowser* shown = browser())
        shown->reload();
}
