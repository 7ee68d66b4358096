#include "addressparser/export/TableEditDialog.h"

#include "util/Messages.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/UiHelper.h"

#include <QAbstractTableModel>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QStringList kProperties = {QStringLiteral("Active"), QStringLiteral("Field")};

// A click (or Space) on an Active cell flips the flag at once; there is no
// editor widget.
class CheckboxCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        if (index.column() != 0)
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        const bool click = event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
            && option.rect.contains(static_cast<QMouseEvent*>(event)->position().toPoint());
        const bool key = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
        if (!click && !key)
            return false;
        return model->setData(index, !index.data(Qt::EditRole).toBool(), Qt::EditRole);
    }
};

} // namespace

/// The rows of the dialog: the input array as it is, the check pictures of
/// the Active column, and the switching of the flag.
class TableEditModel : public QAbstractTableModel {
public:
    TableEditModel(TableEditDialog* dialog, QObject* parent)
        : QAbstractTableModel(parent)
        , m_dialog(dialog)
        , m_checked(UiHelper::getImage(QStringLiteral("checked.gif")))
        , m_unchecked(UiHelper::getImage(QStringLiteral("unchecked.gif")))
    {
    }

    static int columnOf(const QString& property) { return int(kProperties.indexOf(property)); }

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(m_dialog->getInput().size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 2; }

    EmptyMarker* rowAt(int row) const { return m_dialog->getInput().value(row); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const EmptyMarker* row = rowAt(index.row());
        if (!row)
            return {};
        if (role == Qt::DisplayRole)
            return index.column() == 1 ? row->text : QStringLiteral("");
        if (role == Qt::DecorationRole && index.column() == 0)
            return row->active ? m_checked : m_unchecked;
        if (role == Qt::EditRole)
            return index.column() == 0 ? QVariant(row->active) : index.column() == 1 ? QVariant(row->text) : QVariant(QStringLiteral(""));
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole))
            return kProperties.value(section);
        return {};
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        EmptyMarker* row = rowAt(index.row());
        if (role != Qt::EditRole || !row)
            return false;
        if (index.column() == columnOf(QStringLiteral("Active")))
            row->active = value.toBool();
        emit dataChanged(this->index(0, 0), this->index(rowCount({}) - 1, 1));
        return true;
    }

    void reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    TableEditDialog* m_dialog;
    QPixmap m_checked;
    QPixmap m_unchecked;
};

TableEditDialog::TableEditDialog(QWidget* parent, QList<EmptyMarker*> input)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)
    , m_input(std::move(input))
    , m_description(ViewUtilsMessages::getString(QStringLiteral("TableEditDialog_Edit_values_before_export")))
{
    setSizeGripEnabled(true);
}

TableEditDialog::~TableEditDialog() = default;

void TableEditDialog::create()
{
    if (m_table)
        return;
    setWindowTitle(ViewUtilsMessages::getString(QStringLiteral("TableEditDialog_TableEditDialog")));
    auto* layout = new QVBoxLayout(this);
    createDialogArea();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TableEditDialog::setVisible(bool visible)
{
    if (visible)
        create();
    QDialog::setVisible(visible);
}

void TableEditDialog::createDialogArea()
{
    auto* composite = new QWidget(this);
    auto* area = new QVBoxLayout(composite);
    area->setContentsMargins(5, 5, 5, 5);
    area->setSpacing(5);
    static_cast<QVBoxLayout*>(layout())->addWidget(composite, 1);
    m_label = new QLabel(m_description.isNull() ? QStringLiteral("") : m_description, composite);
    area->addWidget(m_label);

    m_table = new QTableView(composite);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setShowGrid(true);
    m_table->verticalHeader()->setVisible(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_model = new TableEditModel(this, m_table);
    m_table->setModel(m_model);
    m_table->setItemDelegate(new CheckboxCellDelegate(m_table));
    m_table->setColumnWidth(0, 50);
    m_table->setColumnWidth(1, 150);
    area->addWidget(m_table, 1);
    refresh();
}

void TableEditDialog::refresh()
{
    if (!m_model)
        return;
    m_model->reset();
    m_table->resizeColumnToContents(0);
}

void TableEditDialog::setInput(QList<EmptyMarker*> input)
{
    m_input = std::move(input);
    refresh();
}
