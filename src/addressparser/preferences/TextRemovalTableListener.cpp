/*
 * Gives all entries the opposite of the first one's flag: on, off, on becomes off, off, off.
 */
#include "TextRemovalTableListener.h"

#include "TextRemovalPreferencePage.h"

void TextRemovalTableListener::handle(const SelectionEvent&)
{
    QList<TextRemovalSettings>& rows = m_page->getList();
    if (rows.isEmpty())
        return;
    const bool flag = !rows.first().isActive();
    for (TextRemovalSettings& entry : rows)
        entry.setActive(flag);
    m_page->refreshCells();
}
