#include "NameValueCellModifier.h"

#include "NameValueTable.h"
#include "util/Messages.h"
#include "viewutils/RowElement.h"

bool NameValueCellModifier::isValueColumn(const QString& property) const
{
    return property == AddressParserMessages::getString(QStringLiteral("NameValueTable_Value"));
}

bool NameValueCellModifier::canModify(const QVariant&, const QString& property)
{
    return isValueColumn(property);
}

QVariant NameValueCellModifier::getValue(const QVariant& element, const QString& property)
{
    FieldEntry* row = RowElement::rowOf<FieldEntry>(element, "FieldEntry");
    if (row == nullptr || !isValueColumn(property))
        return QStringLiteral("");
    const auto picklist = m_table->getMap().constFind(row->getName());
    if (picklist == m_table->getMap().constEnd() || picklist->isEmpty()) {
        m_table->valueEditor().switchToText();
        return row->getValue().isNull() ? QStringLiteral("") : row->getValue();
    }
    QStringList items{QStringLiteral("")};
    int selected = 0;
    for (const FieldEntry& choice : *picklist) {
        items.append(choice.getValue().isNull() ? QStringLiteral("") : choice.getValue());
        if (selected == 0 && !row->getValue().isNull() && choice.getValue() == row->getValue())
            selected = int(items.size()) - 1;
    }
    m_table->valueEditor().switchToCombo(items);
    return selected;
}

void NameValueCellModifier::modify(const QVariant& element, const QString& property, const QVariant& value)
{
    FieldEntry* row = RowElement::rowOf<FieldEntry>(element, "FieldEntry");
    if (row == nullptr || !isValueColumn(property))
        return;
    if (value.metaType() == QMetaType::fromType<int>()) {
        // The empty choice stands for no value.
        const int index = value.toInt();
        const QList<FieldEntry> picklist = m_table->getMap().value(row->getName());
        row->setValue(index >= 1 && index <= picklist.size() ? picklist.at(index - 1).getValue() : QString());
    } else {
        row->setValue(value.toString());
    }
    m_table->refreshCells();
}
