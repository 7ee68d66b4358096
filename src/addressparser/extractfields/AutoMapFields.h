#pragma once

#include "viewutils/TripleHolder.h"

#include <QList>

/// AutoMap and Clear Mapping of the wizard's table rows.
class AutoMapFields {
public:
    /// Maps each row without a field by its name (all in one call); a row
    /// whose name fits nothing stays unmapped.
    static void autoMapRows(QList<TripleHolder>& rows);
    /// Removes the field of every row; answers the same rows.
    static QList<TripleHolder>& clearMappings(QList<TripleHolder>& rows);
};
