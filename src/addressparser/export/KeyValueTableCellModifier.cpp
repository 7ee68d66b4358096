/*
 * Reads and writes the Value column of a key/value panel as text, with the panel's own column list
 * deciding which property is the value.
 */
#include "addressparser/export/KeyValueTableCellModifier.h"

#include "addressparser/model/AddressFieldHolder.h"
#include "util/JavaString.h"

int KeyValueTableCellModifier::columnOf(const QString& property) const
{
    return int(m_panel->columnProperties().indexOf(property));
}

bool KeyValueTableCellModifier::canModify(const AddressFieldHolder*, const QString&) const
{
    return m_panel->isEditable();
}

QString KeyValueTableCellModifier::getValue(const AddressFieldHolder* row, const QString& property) const
{
    if (row == nullptr || columnOf(property) != 1 || row->getValue().isNull())
        return QStringLiteral("");
    return row->getValue();
}

void KeyValueTableCellModifier::modify(AddressFieldHolder* row, const QString& property, const QVariant& value)
{
    if (row != nullptr && columnOf(property) == 1 && value.metaType() == QMetaType::fromType<QString>()) {
        const QString trimmed = JavaString::trim(value.toString());
        // A text of blanks only is stored as a null QString, the state that getValue reads back as
        // an empty text.
        row->setValue(trimmed.isEmpty() ? QString() : trimmed);
    }
    m_panel->updateCells();
}
