#pragma once

#include "viewutils/ListenerBase.h"

#include <QObject>

class ExtractFieldsInputDialog;

/// AutoMap Fields: maps the unmapped rows by their names.
class AutoMapFieldsListener : public QObject, public ListenerBase {
public:
    AutoMapFieldsListener(ExtractFieldsInputDialog* dialog, QObject* parent) : QObject(parent), m_dialog(dialog) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    ExtractFieldsInputDialog* m_dialog;
};
