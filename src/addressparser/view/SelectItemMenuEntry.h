#pragma once

#include <QPixmap>
#include <QString>

struct SelectionEvent;

/// One entry of a selection list's context menu.
class SelectItemMenuEntry {
public:
    virtual ~SelectItemMenuEntry() = default;
    virtual QString getText() const = 0;
    /// `selectionIndex` is the list's selected line then, -1 when none.
    virtual void perform(const SelectionEvent& event, int selectionIndex) = 0;
    /// May be null.
    virtual QPixmap getImage() const = 0;
};
