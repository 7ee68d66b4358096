#pragma once

#include "viewutils/TableHelperCellModifier.h"

#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QWidget>
#include <memory>

class ExtractFieldsInputDialog;
class ExtractFieldsLabelProvider;

/// Builds and refreshes the mapping table of the web-form wizard: the name
/// (a text editor), the extraction field (a read-only combo) and the example
/// value (read-only).
class TableHelper : public TableHelperHost {
public:
    explicit TableHelper(ExtractFieldsInputDialog* editor);
    ~TableHelper() override;

    /// "Field", "DatabaseField", "Example Value": titles and properties.
    static const QStringList& columnTitles();

    /// The table over the editor's rows. Reads the fields' labels from the
    /// store once per program run.
    QTableView* create(QWidget* parent);
    /// Column widths by whether the first row has an example value, then
    /// the rows shown anew.
    void refresh() override;
    QStringList columnProperties() const override { return columnTitles(); }
    void choiceChanged() override;

    QTableView* getTable() const { return m_table.data(); }
    ExtractFieldsLabelProvider* getModel() const { return m_model; }
    TableHelperCellModifier* getCellModifier() const { return m_modifier.get(); }
    /// The combo's items: "" and the labels of the 23 fields.
    QStringList comboItems() const;

    /// Forgets that the labels were read (a new program run, for tests).
    static void resetLoadedForTesting();

private:
    ExtractFieldsInputDialog* m_editor;
    QPointer<QTableView> m_table;
    ExtractFieldsLabelProvider* m_model = nullptr;
    std::unique_ptr<TableHelperCellModifier> m_modifier;
    int m_shownRows = -1;
};
