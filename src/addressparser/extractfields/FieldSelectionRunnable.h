#pragma once

class ExtractFieldsDisplayDialog;

/// The field switch of the first label dialog: keeps the labels typed for
/// the field shown so far (unless the text was emptied), then shows the
/// labels of the field at the new index.
class FieldSelectionRunnable {
public:
    FieldSelectionRunnable(ExtractFieldsDisplayDialog* dialog, int index) : m_dialog(dialog), m_index(index) {}
    void run();

private:
    ExtractFieldsDisplayDialog* m_dialog;
    int m_index;
};
