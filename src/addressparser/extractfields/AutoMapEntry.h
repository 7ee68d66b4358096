#pragma once

#include <QString>

/// One outside field name (a web-form label, a database column) and the
/// contact field id the automatic mapping gave it; a null field is unmapped.
/// Callers keep entries by address: two entries are never "equal".
struct AutoMapEntry {
    QString name;
    QString field;
};
