#pragma once

#include "viewutils/ListenerBase.h"

#include <QObject>

class ExtractFieldsInputDialog;

/// New: asks for a name and its field and appends that row.
class ExtractFieldMappingListener : public QObject, public ListenerBase {
public:
    ExtractFieldMappingListener(ExtractFieldsInputDialog* dialog, QObject* parent) : QObject(parent), m_dialog(dialog) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    ExtractFieldsInputDialog* m_dialog;
};
