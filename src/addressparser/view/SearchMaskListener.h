#pragma once

#include "viewutils/ListenerBase.h"

class QListWidget;
class SelectItemMenuEntry;

/// One context-menu item of a selection list: runs its entry with the
/// list's selected line at that moment (-1 when none).
class SearchMaskListener : public ListenerBase {
public:
    SearchMaskListener(QListWidget* list, SelectItemMenuEntry* entry) : m_list(list), m_entry(entry) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    QListWidget* m_list;
    SelectItemMenuEntry* m_entry;
};
