/*
 * Declares a listener that keeps a plain pointer to its dialog, so the dialog must still exist
 * whenever an event is handled.
 */
#pragma once

#include "viewutils/ListenerBase.h"

#include <QObject>

class ExtractFieldsInputDialog;

/// Clear Mapping: removes the field of every row.
class ExtractFieldsClearMappingListener : public QObject, public ListenerBase {
public:
    ExtractFieldsClearMappingListener(ExtractFieldsInputDialog* dialog, QObject* parent) : QObject(parent), m_dialog(dialog) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    ExtractFieldsInputDialog* m_dialog;
};
