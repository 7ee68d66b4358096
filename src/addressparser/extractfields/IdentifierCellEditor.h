#pragma once

#include <QStyledItemDelegate>
#include <optional>

class QWidget;
class WebFormFieldRow;
class WebFormFieldsTable;

/// The Identifier cell: the row's labels and a button that opens a text
/// dialog with one label a line; OK hands the text to the cell modifier.
class IdentifierCellEditor : public QStyledItemDelegate {
public:
    IdentifierCellEditor(WebFormFieldsTable* table, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    /// The text dialog for `row` on `cell`'s window: the edited text after
    /// OK, nothing after Cancel.
    static std::optional<QString> openDialogBox(QWidget* cell, const WebFormFieldRow& row);

private:
    WebFormFieldsTable* m_table;
};
