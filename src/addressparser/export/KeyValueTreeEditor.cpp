/*
 * Builds the tree panel and its two-level model. Top rows are the panel's input; the items of a
 * list row are read from that row on demand, and the internal id of an index tells the two levels
 * apart. The parent, data, flags and setData methods all branch on that id, so a change to its
 * encoding must reach each of them. Edits are let through for top rows only and go to the row
 * object by way of the modifier.
 */
#include "addressparser/export/KeyValueTreeEditor.h"

#include "addressparser/export/KeyValueTreeLabelProvider.h"
#include "addressparser/model/IdentifiedItemList.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The tree's rows: the panel's input on top, below a list row with more
// than one item its items. Internal id 0 marks a top row, n + 1 an item of
// top row n.
class KeyValueTreeModel : public KeyValueRowModel {
public:
    KeyValueTreeModel(KeyValueTreeEditor* panel, QObject* parent)
        : KeyValueRowModel(panel, parent), m_panel(panel), m_modifier(panel)
    {
    }

    QModelIndex index(int row, int column, const QModelIndex& parent) const override
    {
        // rowCount gives 0 for an item row or a parent outside column 0, so this test also refuses
        // children below those.
        if (row < 0 || column < 0 || column > 1 || row >= rowCount(parent))
            return {};
        // The second item below top row 3 gets row 1 and id 4; parent() turns the 4 back into row
        // 3. The added one keeps the items of top row 0 apart from the top rows themselves.
        return createIndex(row, column, parent.isValid() ? quintptr(parent.row() + 1) : quintptr(0));
    }

    QModelIndex parent(const QModelIndex& child) const override
    {
        if (!child.isValid() || child.internalId() == 0)
            return {};
        // The parent index is put in column 0, the only column for which rowCount reports
        // children.
        return createIndex(int(child.internalId() - 1), 0, quintptr(0));
    }

    int rowCount(const QModelIndex& parent) const override
    {
        if (!parent.isValid())
            return m_panel->rowCount();
        if (parent.internalId() != 0 || parent.column() != 0)
            return 0;
        // One item is shown in the row itself: nothing to open.
        const auto* list = dynamic_cast<const IdentifiedItemList*>(m_panel->rowAt(parent.row()));
        // A list of three items opens to three rows, while one of no or one item reports 0 and
        // stays a leaf.
        return list && list->getItems().size() > 1 ? int(list->getItems().size()) : 0;
    }

    int columnCount(const QModelIndex&) const override { return 2; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        if (index.internalId() != 0) {
            // The id leads to the list row, and index.row() is then the place in its items. The
            // cast gives null when the panel has no such row or it is not a list.
            const auto* list = dynamic_cast<const IdentifiedItemList*>(m_panel->rowAt(int(index.internalId() - 1)));
            if (role != Qt::DisplayRole || !list)
                return {};
            return KeyValueTreeLabelProvider::getItemText(list->getItems().value(index.row()), index.column());
        }
        const AddressFieldHolder* row = m_panel->rowAt(index.row());
        if (role == Qt::DisplayRole)
            return KeyValueTreeLabelProvider::getColumnText(row, index.column());
        // The edit role returns the stored value uncleaned, so the editor does not start from the
        // display's replaced characters.
        return m_modifier.getValue(row, property(index.column()));
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = KeyValueRowModel::flags(index);
        // Item rows below a list are not fields: they stay read-only.
        if (index.isValid() && index.internalId() == 0 && index.column() == 1
            && m_modifier.canModify(m_panel->rowAt(index.row()), property(1)))
            f |= Qt::ItemIsEditable;
        return f;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        // The id test is needed because item rows count from 0 again: without it, an edit at item
        // row 1 would land in top row 1.
        return role == Qt::EditRole && index.isValid() && index.internalId() == 0
            && applyEdit(m_modifier, m_panel->rowAt(index.row()), property(index.column()), value);
    }

private:
    KeyValueTreeEditor* m_panel;
    KeyValueTreeCellModifier m_modifier;
};

} // namespace

KeyValueTreeEditor::KeyValueTreeEditor(QObject* owner, std::optional<Rows> input)
    : KeyValueEditorBase(owner, std::move(input))
{
}

QWidget* KeyValueTreeEditor::createControl(QWidget* parent)
{
    QLayout* layout = parent->layout();
    // A layout the parent already has keeps its margins and spacing; the values here apply only to
    // a new one.
    if (!layout) {
        layout = new QVBoxLayout(parent);
        layout->setContentsMargins(5, 5, 5, 5);
        layout->setSpacing(5);
    }
    if (!getDescription().isNull())
        layout->addWidget(new QLabel(getDescription(), parent));
    auto* tree = new QTreeView(parent);
    setUpView(tree);
    tree->header()->setVisible(true);
    attach(tree, new KeyValueTreeModel(this, tree));
    layout->addWidget(tree);
    refresh();
    return parent;
}
