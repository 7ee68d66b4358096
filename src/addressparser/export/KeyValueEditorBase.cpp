#include "addressparser/export/KeyValueEditorBase.h"

#include "addressparser/export/KeyValueColumnListener.h"
#include "util/Messages.h"
#include "viewutils/ListenerBase.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

QVariant KeyValueRowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return property(section);
    return {};
}

void KeyValueRowModel::reset()
{
    beginResetModel();
    endResetModel();
}

void KeyValueRowModel::updateAll()
{
    const int rows = rowCount(QModelIndex());
    if (rows > 0)
        emit dataChanged(index(0, 0, {}), index(rows - 1, columnCount(QModelIndex()) - 1, {}));
}

bool KeyValueRowModel::applyEdit(KeyValueTableCellModifier& modifier, AddressFieldHolder* row, const QString& property,
                                 const QVariant& value)
{
    bool done = false;
    ListenerBase::guard([&]() {
        modifier.modify(row, property, value);
        done = true;
    });
    return done;
}

KeyValueEditorBase::KeyValueEditorBase(QObject* owner, std::optional<Rows> input)
    : m_owner(owner)
    , m_input(std::move(input))
    , m_description(ViewUtilsMessages::getString(QStringLiteral("TableEditDialog_Edit_values_before_export")))
{
}

KeyValueEditorBase::~KeyValueEditorBase()
{
    // The model reads this panel; a view that outlives it shows no rows.
    delete m_model.data();
}

void KeyValueEditorBase::attach(QAbstractItemView* view, KeyValueRowModel* model)
{
    m_view = view;
    m_model = model;
    view->setModel(model);
    QHeaderView* header = nullptr;
    if (auto* table = qobject_cast<QTableView*>(view))
        header = table->horizontalHeader();
    else if (auto* tree = qobject_cast<QTreeView*>(view))
        header = tree->header();
    m_columnListeners.clear();
    for (int column : {0, 1}) {
        if (header)
            header->resizeSection(column, 200);
        auto listener = std::make_shared<KeyValueColumnListener>(this, column);
        m_columnListeners.append(listener);
        // The connection holds the listener, so a header that outlives the
        // panel never reaches a deleted one.
        if (header)
            QObject::connect(header, &QHeaderView::sectionClicked, header, [listener, header, column](int section) {
                if (section == column)
                    listener->widgetSelected(SelectionEvent{header});
            });
    }
}

void KeyValueEditorBase::refresh()
{
    if (!m_model || !m_view)
        return;
    m_model->reset();
    if (auto* table = qobject_cast<QTableView*>(m_view.data()))
        table->resizeColumnToContents(0);
    else if (auto* tree = qobject_cast<QTreeView*>(m_view.data()))
        tree->resizeColumnToContents(0);
}

void KeyValueEditorBase::updateCells()
{
    if (m_model)
        m_model->updateAll();
}

void KeyValueEditorBase::setInput(std::optional<Rows> input)
{
    m_input = std::move(input);
    refresh();
}

QStringList KeyValueEditorBase::columnProperties() const
{
    return {ViewUtilsMessages::getString(QStringLiteral("TableEditDialog_Key")),
            ViewUtilsMessages::getString(QStringLiteral("TableEditDialog_Value"))};
}

AddressFieldHolder* KeyValueEditorBase::rowAt(int index) const
{
    return index >= 0 && index < rowCount() ? m_input->at(index) : nullptr;
}

void KeyValueEditorBase::setUpView(QAbstractItemView* view)
{
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked
                          | QAbstractItemView::EditKeyPressed);
}
