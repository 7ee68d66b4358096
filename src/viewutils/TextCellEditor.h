/*
 * Declares a cell editor backed by one QLineEdit, with overrides for creating the control, moving
 * the value in and out, and the clipboard and selection commands.
 */
#pragma once

#include "viewutils/CellEditor.h"

#include <QLineEdit>

/// Edits a cell as one line of text; the value is that text.
class TextCellEditor : public CellEditor {
public:
    QLineEdit* getText() const { return m_text.data(); }

    void performCopy() override;
    void performCut() override;
    void performPaste() override;
    void performDelete() override;
    void performSelectAll() override;
    bool isCopyEnabled() const override;
    bool isCutEnabled() const override;
    bool isPasteEnabled() const override;
    bool isDeleteEnabled() const override;
    bool isSelectAllEnabled() const override;

    QWidget* createControl(QWidget* parent) override;
    QVariant doGetValue() const override;
    void doSetValue(const QVariant& value) override;
    void doSetFocus() override;

private:
    // Turns null when the line edit is destroyed, for example with its parent widget; getText then
    // returns null.
    QPointer<QLineEdit> m_text;
};
