#pragma once

#include "viewutils/TableLabelProvider.h"

class TableHelper;

/// The mapping table's texts: the name, the mapped field's label (or
/// "Click here to map {name}"), the example value.
class ExtractFieldsLabelProvider : public TableLabelProvider {
public:
    explicit ExtractFieldsLabelProvider(TableHelper* helper = nullptr) : m_helper(helper) {}
    void setTableHelper(TableHelper* helper) { m_helper = helper; }

    QString getColumnText(const QVariant& element, int column) const override;

private:
    TableHelper* m_helper;
};
