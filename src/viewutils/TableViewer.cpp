/*
 * Shows a provider's model in a QTableView through a sorting proxy and runs cell editing on top of
 * it. The proxy can replace cell texts, pictures and header titles, while a row's element is still
 * read from column 0 under Qt::UserRole. A click leads to editElement, which asks the modifier,
 * places the column's editor over the cell and remembers element and column; the editor's
 * callbacks then end in applyEditorValue or editorClosed. Editors and modifier must both be set
 * before a click can start an edit.
 */
#include "viewutils/TableViewer.h"

#include "viewutils/CellEditor.h"
#include "viewutils/CellModifier.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/TableLabelProvider.h"

#include <QHeaderView>
#include <QMap>

namespace {

// The sorting proxy asks the label provider for the texts, when there is one.
class LabelledRowProxy : public SortingRowProxy {
public:
    explicit LabelledRowProxy(QObject* parent) : SortingRowProxy(Qt::UserRole, parent) {}
    const TableLabelProvider* labels = nullptr;
    QMap<int, QString> titles;
    QMap<int, QString> toolTips;

    // A title or tool tip set for a column wins over the source model's; columns without one,
    // vertical headers and other roles go to the base class.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && titles.contains(section))
            return titles.value(section);
        if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && toolTips.contains(section))
            return toolTips.value(section);
        return SortingRowProxy::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (labels && (role == Qt::DisplayRole || role == Qt::DecorationRole) && index.isValid()) {
            // The element sits in column 0, so a cell in column 3 asks the label provider with the
            // element of its sibling in column 0 and the column number 3.
            const QVariant element = SortingRowProxy::data(index.siblingAtColumn(0), Qt::UserRole);
            if (role == Qt::DisplayRole)
                return labels->getColumnText(element, index.column());
            const QPixmap image = labels->getColumnImage(element, index.column());
            // A null pixmap becomes an invalid QVariant, which tells the view that the cell has no
            // decoration.
            return image.isNull() ? QVariant() : QVariant(image);
        }
        return SortingRowProxy::data(index, role);
    }
};

} // namespace

TableViewer::TableViewer(QTableView* table)
    : QObject(table), m_table(table), m_proxy(new LabelledRowProxy(this))
{
    table->setModel(m_proxy);
    table->setSortingEnabled(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QObject::connect(table, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        ListenerBase::guard([&]() { editElement(elementAt(index.row()), index.column()); });
    });
}

void TableViewer::setContentProvider(QAbstractItemModel* model)
{
    m_source = model;
    m_proxy->setSourceModel(model);
}

void TableViewer::setLabelProvider(const TableLabelProvider* provider)
{
    // The constructor creates m_proxy as a LabelledRowProxy, and this cast relies on it.
    static_cast<LabelledRowProxy*>(m_proxy)->labels = provider;
    refresh();
}

void TableViewer::setColumnTitle(int column, const QString& title, const QString& toolTip)
{
    auto* proxy = static_cast<LabelledRowProxy*>(m_proxy);
    proxy->titles.insert(column, title);
    if (!toolTip.isNull())
        proxy->toolTips.insert(column, toolTip);
    emit proxy->headerDataChanged(Qt::Horizontal, column, column);
}

QString TableViewer::columnTitle(int column) const
{
    return m_proxy->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

void TableViewer::setCellEditors(const QList<CellEditor*>& editors)
{
    m_editors = editors;
    for (CellEditor* editor : editors) {
        if (!editor)
            continue;
        editor->create(m_table->viewport());
        editor->setListeners([this]() { applyEditorValue(); }, [this]() { editorClosed(); });
    }
}

QVariant TableViewer::elementAt(int row) const
{
    return m_proxy->index(row, 0).data(Qt::UserRole);
}

QVariantList TableViewer::getElements() const
{
    QVariantList elements;
    for (int row = 0; row < m_proxy->rowCount(); ++row)
        elements.append(elementAt(row));
    return elements;
}

void TableViewer::refresh()
{
    // The signal spans the whole grid: 4 rows and 3 columns give (0, 0) to (3, 2). An empty table
    // sends none.
    if (m_proxy->rowCount() > 0)
        emit m_proxy->dataChanged(m_proxy->index(0, 0),
                                  m_proxy->index(m_proxy->rowCount() - 1, std::max(0, m_proxy->columnCount() - 1)));
    m_proxy->refresh();
    if (m_table)
        m_table->viewport()->update();
}

bool TableViewer::editElement(const QVariant& element, int column)
{
    if (column < 0 || column >= m_editors.size() || m_editors[column] == nullptr || m_modifier == nullptr)
        return false;
    const QString property = column < m_properties.size() ? m_properties[column] : QString();
    if (!m_modifier->canModify(element, property))
        return false;
    // The row is searched by element because sorting decides where it is shown; among equal
    // elements the first one shown is taken.
    int row = -1;
    for (int r = 0; r < m_proxy->rowCount() && row < 0; ++r)
        if (elementAt(r) == element)
            row = r;
    if (row < 0)
        return false;
    // An edit still open is applied first, while m_editedElement and m_editedColumn still describe
    // its cell. Setting the new cell earlier would send the old text there.
    if (m_active)
        m_active->fireApplyEditorValue();
    CellEditor* editor = m_editors[column];
    m_editedElement = element;
    m_editedColumn = column;
    m_active = editor;
    editor->setValue(m_modifier->getValue(element, property));
    QWidget* control = editor->getControl();
    // visualRect answers in viewport coordinates, which fit because setCellEditors creates the
    // controls with the viewport as parent.
    control->setGeometry(m_table->visualRect(m_proxy->index(row, column)));
    editor->activate();
    control->show();
    control->raise();
    editor->setFocus();
    return true;
}

bool TableViewer::isCellEditorActive() const
{
    return m_active != nullptr && m_active->isActivated();
}

void TableViewer::applyEditorValue()
{
    CellEditor* editor = m_active;
    const QVariant element = m_editedElement;
    const int column = m_editedColumn;
    // The edit is copied out and cleared before modify runs, so code reached from modify finds no
    // active editor.
    editorClosed();
    if (!editor || !m_modifier || !editor->isValueValid())
        return;
    const QString property = column < m_properties.size() ? m_properties[column] : QString();
    m_modifier->modify(element, property, editor->getValue());
}

void TableViewer::editorClosed()
{
    m_active = nullptr;
    m_editedElement = QVariant();
    m_editedColumn = -1;
}
