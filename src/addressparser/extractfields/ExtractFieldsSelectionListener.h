#pragma once

#include "viewutils/ListenerBase.h"

#include <QObject>

class ExtractFieldsInputDialog;

/// A table selection enables Remove exactly when a row is selected.
class ExtractFieldsSelectionListener : public QObject, public ListenerBase {
public:
    ExtractFieldsSelectionListener(ExtractFieldsInputDialog* dialog, QObject* parent) : QObject(parent), m_dialog(dialog) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    ExtractFieldsInputDialog* m_dialog;
};
