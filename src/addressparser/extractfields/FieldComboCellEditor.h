#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

class ExtractFieldsInputDialog;

/// The extraction-field cell of the mapping table: a read-only combo with
/// "" (no field) and the 23 field labels; the choice is stored as its index.
class FieldComboCellEditor : public QStyledItemDelegate {
public:
    FieldComboCellEditor(ExtractFieldsInputDialog* editor, const QStringList& items, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    QStringList getItems() const { return m_items; }

private:
    ExtractFieldsInputDialog* m_editor;
    QStringList m_items;
};
