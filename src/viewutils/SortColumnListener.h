#pragma once

#include "viewutils/ListenerBase.h"

class TableColumnSorter;

/// A click on a column's header, handed to that column's sorter.
class SortColumnListener : public ListenerBase {
public:
    explicit SortColumnListener(TableColumnSorter* sorter) : m_sorter(sorter) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    TableColumnSorter* m_sorter;
};
