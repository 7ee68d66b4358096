/*
 * Declares the listener that takes the selected row out of the mapping dialog's list.
 */
#pragma once

#include "viewutils/ListenerBase.h"

#include <QObject>

class ExtractFieldsInputDialog;

/// Remove: drops the selected row.
class ExtractFieldsTableListener : public QObject, public ListenerBase {
public:
    // The parent owns the listener; the mapping dialog passes its Remove button, so both go
    // together.
    ExtractFieldsTableListener(ExtractFieldsInputDialog* dialog, QObject* parent) : QObject(parent), m_dialog(dialog) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    ExtractFieldsInputDialog* m_dialog;
};
