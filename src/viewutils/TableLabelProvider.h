#pragma once

#include <QPixmap>
#include <QString>
#include <QVariant>

/// The text (and picture) a table shows for each cell of a row.
class TableLabelProvider {
public:
    virtual ~TableLabelProvider() = default;
    virtual QString getColumnText(const QVariant& element, int column) const = 0;
    virtual QPixmap getColumnImage(const QVariant& element, int column) const
    {
        (void)element;
        (void)column;
        return QPixmap();
    }
};
