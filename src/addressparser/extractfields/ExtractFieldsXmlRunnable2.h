#pragma once

class ExtractFieldsDisplayDialog2;

/// OK of the second label dialog: each row, in order, gives its field the
/// edited labels that no other field holds; then all 23 fields are written.
class ExtractFieldsXmlRunnable2 {
public:
    explicit ExtractFieldsXmlRunnable2(ExtractFieldsDisplayDialog2* dialog) : m_dialog(dialog) {}
    void run();

private:
    ExtractFieldsDisplayDialog2* m_dialog;
};
