/*
 * Turns the text accepted for a cell into labels on the row object, then has the table re-read its
 * cells.
 */
#include "WebFormFieldsCellModifier.h"

#include "IdentifierLines.h"
#include "WebFormFieldRow.h"
#include "WebFormFieldsTable.h"
#include "util/JavaString.h"

bool WebFormFieldsCellModifier::canModify(WebFormFieldRow*, const QString&) const
{
    return true;
}

QVariant WebFormFieldsCellModifier::getValue(WebFormFieldRow* row, const QString& property) const
{
    if (property == WebFormFieldsTable::identifierTitle())
        return QVariant::fromValue(row);
    return QStringLiteral("");
}

void WebFormFieldsCellModifier::modify(WebFormFieldRow* row, const QString& property, const QVariant& value)
{
    // The type must be exactly QString; a number, though convertible to text, is ignored.
    if (!row || property != WebFormFieldsTable::identifierTitle() || value.metaType() != QMetaType::fromType<QString>())
        return;
    const QString text = JavaString::trim(value.toString());
    // A cleared row gets nullopt, not an empty list. Text left after trimming gives at least one
    // label.
    if (text.isEmpty())
        row->setIdentifiers(std::nullopt);
    else
        row->setIdentifiers(IdentifierLines::parse(text));
    if (m_table)
        m_table->refresh();
}
