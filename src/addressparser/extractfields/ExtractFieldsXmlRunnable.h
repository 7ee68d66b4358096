#pragma once

class ExtractFieldsDisplayDialog;

/// OK of the first label dialog: takes the text being edited, gives each
/// edited field its labels that no other field holds (in field order) and
/// writes all 23 fields.
class ExtractFieldsXmlRunnable {
public:
    explicit ExtractFieldsXmlRunnable(ExtractFieldsDisplayDialog* dialog) : m_dialog(dialog) {}
    void run();

private:
    ExtractFieldsDisplayDialog* m_dialog;
};
