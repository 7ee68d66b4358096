#pragma once

#include "viewutils/CellEditor.h"
#include "viewutils/ComboBoxCellEditor.h"
#include "viewutils/TextCellEditor.h"

#include <QStackedLayout>
#include <array>
#include <memory>

/// Edits a cell as free text or as a choice from a list, switched per cell
/// before the edit opens. In text mode the value is the text, in combo
/// mode the index of the chosen item; clipboard actions work in text mode only.
class SwitchableCellEditor : public CellEditor {
public:
    /// The control is built later, with create.
    SwitchableCellEditor();
    /// Builds the control in `parent` at once.
    explicit SwitchableCellEditor(QWidget* parent) : SwitchableCellEditor() { create(parent); }

    QLineEdit* getText() const { return m_textPart->getText(); }
    QComboBox* getCombo() const { return m_comboPart->getCombo(); }
    ComboBoxCellEditor* comboPart() const { return m_comboPart.get(); }
    bool isTextMode() const { return m_textMode; }
    /// Shows the text field (true) or the combo; set the combo's items first.
    void setTextMode(bool text);

    void performSelectAll() override;
    void performPaste() override;
    void performDelete() override;
    void performCut() override;
    void performCopy() override;
    void keyReleaseOccured(int key) override;
    bool isSelectAllEnabled() const override;
    bool isPasteEnabled() const override;
    bool isDeleteEnabled() const override;
    bool isCutEnabled() const override;
    bool isCopyEnabled() const override;
    LayoutData getLayoutData() const override;
    void focusLost() override;
    void activate() override;
    void deactivate() override;

protected:
    QWidget* createControl(QWidget* parent) override;
    QVariant doGetValue() const override;
    void doSetValue(const QVariant& value) override;
    void doSetFocus() override;

private:
    CellEditor* current() const;
    std::array<CellEditor*, 2> parts() const;

    bool m_textMode = true;
    std::unique_ptr<TextCellEditor> m_textPart;
    std::unique_ptr<ComboBoxCellEditor> m_comboPart;
    QPointer<QWidget> m_composite;
    QStackedLayout* m_stack = nullptr;
};
