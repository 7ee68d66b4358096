#pragma once

#include <QObject>

class FieldInputDialog;

/// Every change of the name text validates the dialog's input.
class FieldInputDialogListener : public QObject {
public:
    FieldInputDialogListener(FieldInputDialog* dialog, QObject* parent) : QObject(parent), m_dialog(dialog) {}
    void modifyText();

private:
    FieldInputDialog* m_dialog;
};
