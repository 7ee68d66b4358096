#pragma once

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>

class CellModifier;
class QAbstractItemView;
class SwitchableCellEditor;

/// Edits the cells of a table through a CellModifier in place (Qt's own
/// editing): text columns get a line edit, switchable columns a line edit
/// or a drop-down as the modifier switches their SwitchableCellEditor, and check columns show "checked.gif" / "unchecked.gif" and
/// flip with one click. Columns without an editor are read-only.
class CellEditorDelegate : public QStyledItemDelegate {
public:
    /// `properties` are the column properties in column order; neither the
    /// modifier nor a switchable editor is owned. Installs itself on `view`.
    CellEditorDelegate(QAbstractItemView* view, QStringList properties, CellModifier* modifier);

    void setTextColumn(int column) { m_kinds.insert(column, Kind::Text); }
    void setCheckColumn(int column) { m_kinds.insert(column, Kind::Check); }
    void setSwitchableColumn(int column, SwitchableCellEditor* editor)
    {
        m_kinds.insert(column, Kind::Switchable);
        m_switchable.insert(column, editor);
    }
    QString propertyOf(int column) const { return m_properties.value(column); }

    /// One click on a check cell: the modifier gets the inverted flag.
    void toggle(const QModelIndex& index);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    enum class Kind { Text, Check, Switchable };
    QVariant elementOf(const QModelIndex& index) const;

    QPointer<QAbstractItemView> m_view;
    QStringList m_properties;
    CellModifier* m_modifier;
    QHash<int, Kind> m_kinds;
    QHash<int, SwitchableCellEditor*> m_switchable;
};
