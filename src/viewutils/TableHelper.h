#pragma once

#include "viewutils/TableHelperCellModifier.h"
#include "viewutils/TableViewer.h"
#include "viewutils/TextCellEditor.h"
#include "viewutils/TripleHolder.h"

#include <QPointer>
#include <QTableView>
#include <memory>

class CellEditor;
class TableLabelProvider;

/// What the field-mapping table takes from the dialog that shows it.
class TableHelperDialog {
public:
    virtual ~TableHelperDialog() = default;
    /// The three column titles.
    virtual QStringList columnTitles() const = 0;
    virtual const QList<TripleHolder>& mappingList() const = 0;
    /// The provider's model over the mapping list (owned by the dialog).
    virtual QAbstractItemModel* contentProvider() = 0;
    /// Hands the mapping list to the provider again.
    virtual void resetProviderInput() = 0;
    virtual const TableLabelProvider* labelProvider() const = 0;
    /// The fields the second column offers, as stored into the rows.
    virtual QVariantList fields() const = 0;
    /// Their shown names, in the same order.
    virtual QStringList fieldNames() const = 0;
    /// The read-only choice editor of the second column with `items` (owned by the dialog).
    virtual CellEditor* comboEditor(const QStringList& items) = 0;
    /// Runs after the choice of a row changed.
    virtual void choiceChanged() = 0;
};

/// Builds the three-column field-mapping table: field, chosen record field,
/// example value.
class TableHelper : public TableHelperHost {
public:
    explicit TableHelper(TableHelperDialog* dialog) : m_dialog(dialog) {}

    QTableView* createTable(QWidget* parent);
    /// Widths and third title follow whether the rows have example values.
    void updateColumns();

    TableHelperDialog* getDialog() const { return m_dialog; }
    TableViewer* getViewer() const { return m_viewer; }

    QStringList columnProperties() const override;
    void refresh() override;
    void choiceChanged() override { m_dialog->choiceChanged(); }

private:
    TableHelperDialog* m_dialog;
    QPointer<QTableView> m_table;
    TableViewer* m_viewer = nullptr;
    std::unique_ptr<TextCellEditor> m_textEditor;
    std::unique_ptr<TableHelperCellModifier> m_modifier;
};
