#pragma once

#include "ExtractFieldsDialogBase.h"
#include "WebFormFieldRow.h"

#include <QList>
#include <memory>

class PreferenceStore;
class WebFormFieldsTable;

/// All 23 extraction fields in a table whose label cells are edited in
/// place. Edits stay in the rows until OK, which gives each label to one
/// field only and writes "extractor_fields".
class ExtractFieldsDisplayDialog2 : public ExtractFieldsDialogBase {
public:
    ExtractFieldsDisplayDialog2(QWidget* parent, PreferenceStore* store);
    ~ExtractFieldsDisplayDialog2() override;

    QList<WebFormFieldRow>& getRows() { return m_rows; }
    WebFormFieldsTable* getTable() const { return m_table.get(); }

    void okPressed() override;

protected:
    void build() override;

private:
    QList<WebFormFieldRow> m_rows;
    std::unique_ptr<WebFormFieldsTable> m_table;
};
