#pragma once

class LabeledValuesDialog;

/// Checks one entry of a labelled values dialog after every change of its field.
class LabeledValuesDialogListener {
public:
    LabeledValuesDialogListener(LabeledValuesDialog* dialog, int entry) : m_dialog(dialog), m_entry(entry) {}
    void modifyText() const;

private:
    LabeledValuesDialog* m_dialog;
    int m_entry;
};
