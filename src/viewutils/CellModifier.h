#pragma once

#include <QString>
#include <QVariant>

/// Reads and writes the cells of a table's rows for its editors. Properties
/// name the columns.
class CellModifier {
public:
    virtual ~CellModifier() = default;
    virtual bool canModify(const QVariant& element, const QString& property) const = 0;
    /// The editor's value for the cell.
    virtual QVariant getValue(const QVariant& element, const QString& property) const = 0;
    /// Stores the editor's value into the row.
    virtual void modify(const QVariant& element, const QString& property, const QVariant& value) = 0;
};
