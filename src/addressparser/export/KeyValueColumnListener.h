#pragma once

#include "viewutils/ListenerBase.h"

class KeyValueEditorBase;

/// The listener on one column header of a key/value panel. A click on the
/// header is answered, on purpose, with nothing: the panels show the rows in
/// the caller's order and never sort them.
class KeyValueColumnListener : public ListenerBase {
public:
    KeyValueColumnListener(KeyValueEditorBase* panel, int column) : m_panel(panel), m_column(column) {}
    /// The panel it was made for; the header may outlive it, the pointer is then stale.
    KeyValueEditorBase* getPanel() const { return m_panel; }
    int getColumn() const { return m_column; }

protected:
    void handle(const SelectionEvent&) override {}

private:
    KeyValueEditorBase* m_panel;
    int m_column;
};

// The table's and the tree's headers behave alike (they do nothing), so one
// class serves under both names.
using KeyValueTableColumnListener = KeyValueColumnListener;
using KeyValueTreeColumnListener = KeyValueColumnListener;
