#pragma once

#include <QString>
#include <QVariant>

/// Reads a table cell for its editor and stores what the editor gives back.
/// Elements are the rows' item data of column 0 (see RowElement); the
/// property is the column's property text.
class CellModifier {
public:
    virtual ~CellModifier() = default;
    virtual bool canModify(const QVariant& element, const QString& property) = 0;
    virtual QVariant getValue(const QVariant& element, const QString& property) = 0;
    virtual void modify(const QVariant& element, const QString& property, const QVariant& value) = 0;
};
