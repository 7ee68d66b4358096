/*
 * Builds the flat table panel and the model behind it. The model keeps no rows of its own: it asks
 * the panel for a row on each call, so an index is just a row and column number. Shown texts come
 * from the label provider, while editor texts and edits go through the cell modifier and end in
 * the row object. createControl builds the widgets, attaches the model and then fills it by
 * refresh.
 */
#include "addressparser/export/KeyValueTableEditor.h"

#include "addressparser/export/KeyValueTableLabelProvider.h"
#include "addressparser/model/AddressFieldHolder.h"

#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The table's rows: the panel's input, its texts and its value editing.
class KeyValueTableModel : public KeyValueRowModel {
public:
    KeyValueTableModel(KeyValueTableEditor* panel, QObject* parent)
        : KeyValueRowModel(panel, parent), m_panel(panel), m_modifier(panel)
    {
    }

    QModelIndex index(int row, int column, const QModelIndex& parent) const override
    {
        // hasIndex checks against rowCount and columnCount, so positions outside the panel's
        // input, or below an existing row, give an invalid index.
        return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
    }
    QModelIndex parent(const QModelIndex&) const override { return {}; }
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_panel->rowCount(); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 2; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const AddressFieldHolder* row = m_panel->rowAt(index.row());
        if (role == Qt::DisplayRole)
            return KeyValueTableLabelProvider::getColumnText(row, index.column());
        // The editor starts from the stored value, not from the cleaned text of the display role;
        // otherwise confirming an unchanged cell would write commas in place of line feeds.
        if (role == Qt::EditRole)
            return m_modifier.getValue(row, property(index.column()));
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = KeyValueRowModel::flags(index);
        // Only the Value column has an editor.
        if (index.column() == 1 && m_modifier.canModify(m_panel->rowAt(index.row()), property(1)))
            f |= Qt::ItemIsEditable;
        return f;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        return role == Qt::EditRole && applyEdit(m_modifier, m_panel->rowAt(index.row()), property(index.column()), value);
    }

private:
    KeyValueTableEditor* m_panel;
    KeyValueTableCellModifier m_modifier;
};

} // namespace

KeyValueTableEditor::KeyValueTableEditor(QObject* owner, std::optional<Rows> input)
    : KeyValueEditorBase(owner, std::move(input))
{
}

QWidget* KeyValueTableEditor::createControl(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    auto* layout = new QVBoxLayout(composite);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    // Without a layout in the parent, the composite is only its child and nothing sizes it with
    // the parent.
    if (parent->layout())
        parent->layout()->addWidget(composite);
    // Only a null description drops the label; an empty but non-null one still adds it.
    if (!getDescription().isNull())
        layout->addWidget(new QLabel(getDescription(), composite));

    auto* table = new QTableView(composite);
    setUpView(table);
    table->setShowGrid(true);
    table->horizontalHeader()->setVisible(true);
    table->verticalHeader()->setVisible(false);
    // The table is the model's QObject parent and so deletes it.
    attach(table, new KeyValueTableModel(this, table));
    layout->addWidget(table, 1);
    refresh();
    return composite;
}
