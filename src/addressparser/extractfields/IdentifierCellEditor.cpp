/*
 * Edits the labels in a separate text dialog instead of in the cell itself. The editor widget only
 * shows the labels and a button; a click runs openDialogBox, and an accepted text goes to the
 * content provider's setData, which passes it to the cell modifier. The delegate's usual commit
 * step, setModelData, therefore has nothing to do.
 */
#include "IdentifierCellEditor.h"

#include "IdentifierTextDialog.h"
#include "WebFormFieldRow.h"
#include "WebFormFieldsContentProvider.h"
#include "WebFormFieldsTable.h"
#include "util/JavaString.h"
#include "util/Messages.h"
#include "viewutils/ListenerBase.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

IdentifierCellEditor::IdentifierCellEditor(WebFormFieldsTable* table, QObject* parent)
    : QStyledItemDelegate(parent), m_table(table)
{
}

// An accepted empty text and nullopt differ: the first clears the row's labels, the second leaves
// them as they were.
std::optional<QString> IdentifierCellEditor::openDialogBox(QWidget* cell, const WebFormFieldRow& row)
{
    const QString joined = row.getIdentifiers() ? row.getIdentifiers()->join(QLatin1Char('\n')) : QStringLiteral("");
    IdentifierTextDialog dialog(cell ? cell->window() : nullptr, joined);
    dialog.setMessage(MessageFormat::format(
        AddressParserMessages::getString(QStringLiteral("ExtractFieldsDisplayDialog2_Identifier_for_Field_0_")),
        {row.getLabel()}));
    dialog.setWindowTitleText(AddressParserMessages::getString(QStringLiteral("ExtractFieldsDisplayDialog2_Identifier_Dialog")));
    dialog.setHint(AddressParserMessages::getString(QStringLiteral("ExtractFieldsDisplayDialog2_Each_line_holds_one_identifier")));
    if (dialog.openDialog() != IdentifierTextDialog::OK)
        return std::nullopt;
    return dialog.getValue();
}

QWidget* IdentifierCellEditor::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* cell = new QWidget(parent);
    // Without a filled background the text painted in the cell below would show through.
    cell->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(2, 0, 0, 0);
    auto* label = new QLabel(cell);
    label->setObjectName(QStringLiteral("identifierText"));
    auto* button = new QToolButton(cell);
    button->setText(QStringLiteral("..."));
    layout->addWidget(label, 1);
    layout->addWidget(button);
    // The click comes long after this call, when a plain QModelIndex may be stale. The persistent
    // one follows its row and turns invalid once the row is gone.
    const QPersistentModelIndex at(index);
    connect(button, &QToolButton::clicked, cell, [this, cell, at] {
        ListenerBase::guard([&] {
            // The row object is fetched through column 0. An invalid index has no model, so row is
            // null and no dialog opens.
            auto* row = at.model() ? at.model()->index(at.row(), 0).data(Qt::UserRole).value<WebFormFieldRow*>() : nullptr;
            if (!row)
                return;
            const std::optional<QString> value = openDialogBox(cell, *row);
            if (value && m_table && m_table->getContentProvider())
                m_table->getContentProvider()->setData(at, *value, Qt::EditRole);
        });
        // Reached after OK and Cancel alike, so the view drops the button widget either way. The
        // cast is needed because createEditor is const and the signal is not.
        emit const_cast<IdentifierCellEditor*>(this)->closeEditor(cell);
    });
    return cell;
}

void IdentifierCellEditor::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* label = editor->findChild<QLabel*>(QStringLiteral("identifierText"));
    auto* row = index.model()->index(index.row(), 0).data(Qt::UserRole).value<WebFormFieldRow*>();
    if (label && row)
        label->setText(row->getText());
}

void IdentifierCellEditor::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const
{
    // The dialog's OK already handed the text over; leaving the cell alone
    // changes nothing.
}
