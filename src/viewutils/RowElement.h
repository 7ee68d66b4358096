#pragma once

#include <QVariant>

#include "viewutils/ClassCastException.h"

/// Rows of the program's tables are kept in item data as pointers to the row
/// objects (QVariant::fromValue(row)), so that editing a row changes the
/// caller's object in place.
namespace RowElement {

/// True when `element` holds no row (nothing, or a null pointer of any type).
inline bool isAbsent(const QVariant& element)
{
    return !element.isValid() || element.isNull();
}

/// The row held by `element`: nullptr when it is absent. A row of another
/// type raises ClassCastException: the caller built the table wrongly.
template <typename Row>
Row* rowOf(const QVariant& element, const char* expected)
{
    if (isAbsent(element))
        return nullptr;
    if (element.metaType() == QMetaType::fromType<Row*>())
        return element.value<Row*>();
    throw ClassCastException(QString::fromLatin1(element.metaType().name()) + QStringLiteral(" cannot be cast to ")
                             + QString::fromLatin1(expected));
}

} // namespace RowElement
