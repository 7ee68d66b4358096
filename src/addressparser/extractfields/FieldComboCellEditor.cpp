#include "FieldComboCellEditor.h"

#include "ExtractFieldsInputDialog.h"
#include "TableHelper.h"
#include "viewutils/ListenerBase.h"

#include <QComboBox>

FieldComboCellEditor::FieldComboCellEditor(ExtractFieldsInputDialog* editor, const QStringList& items, QObject* parent)
    : QStyledItemDelegate(parent), m_editor(editor), m_items(items)
{
}

QWidget* FieldComboCellEditor::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    combo->setFont(parent->font());
    combo->addItems(m_items);
    combo->setCurrentIndex(0);
    // A choice from the list is the edit: take it and close at once.
    connect(combo, &QComboBox::activated, this, [this, combo] {
        auto* self = const_cast<FieldComboCellEditor*>(this);
        emit self->commitData(combo);
        emit self->closeEditor(combo);
    });
    return combo;
}

void FieldComboCellEditor::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo || !m_editor || !m_editor->getTableHelper())
        return;
    ListenerBase::guard([&] {
        const QVariant element = index.model()->index(index.row(), 0).data(Qt::UserRole);
        combo->setCurrentIndex(
            m_editor->getTableHelper()->getCellModifier()->getValue(element, TableHelper::columnTitles().at(1)).toInt());
    });
}

void FieldComboCellEditor::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        model->setData(index, combo->currentIndex(), Qt::EditRole);
}
