/*
 * Turns the cells of the user-defined field table into editor values and checks what comes back.
 * getValue also prepares the switchable editor for column 4: plain text without a pick list,
 * otherwise a combo box whose value is an index. modify passes the new value to applyValue, which
 * stores it or sets the page's error; only an accepted value leads on to validating the page and
 * redrawing the cells.
 */
#include "UserDefinedFieldCellModifier.h"

#include "UserDefinedFieldPreferencePage.h"
#include "UserDefinedFieldTable.h"
#include "util/JavaString.h"
#include "util/Messages.h"
#include "viewutils/RowElement.h"
#include "viewutils/ComboBoxCellEditor.h"
#include "viewutils/SwitchableCellEditor.h"

namespace {
QString msg(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}
QString orEmpty(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}
UserDefinedField* fieldOf(const QVariant& element)
{
    return RowElement::rowOf<UserDefinedField>(element, "UserDefinedField");
}
} // namespace

int UserDefinedFieldCellModifier::columnOf(const QString& property) const
{
    const QStringList properties = m_table->columnProperties();
    for (int i = 0; i < properties.size(); ++i) {
        // QString treats null and empty as equal, so isNull is compared too to keep them apart.
        if (properties.at(i).isNull() == property.isNull() && properties.at(i) == property)
            return i;
    }
    return -1;
}

QVariant UserDefinedFieldCellModifier::getValue(const QVariant& element, const QString& property) const
{
    const UserDefinedField* field = fieldOf(element);
    if (field == nullptr)
        return QStringLiteral("");
    switch (columnOf(property)) {
    case 0:
        return field->isActive();
    case 1:
        return field->isCaseSensitive();
    case 2:
        return orEmpty(field->getName());
    case 3:
        return orEmpty(field->getValue());
    case 4: {
        const auto& picklist = field->getPicklist();
        if (!picklist || picklist->isEmpty()) {
            m_editor->setTextMode(true);
            return orEmpty(field->getDefaultValue());
        }
        // Item 0 is a blank choice, so pick-list entry i sits at item i + 1. With entries A, B, B
        // and default B the items are blank, A, B, B and selected is 2, the first match.
        QStringList items{QStringLiteral("")};
        int selected = 0;
        for (const FieldEntry& entry : *picklist) {
            items.append(orEmpty(entry.getValue()));
            if (selected == 0 && entry.getValue() == field->getDefaultValue() && !entry.getValue().isNull())
                selected = int(items.size()) - 1;
        }
        m_editor->comboPart()->setItems(items);
        m_editor->setTextMode(false);
        // No default at all gives -1, no item; a default that is not in the list gives 0, the
        // blank item.
        if (field->getDefaultValue().isNull())
            return -1;
        return selected;
    }
    default:
        return QStringLiteral("");
    }
}

bool UserDefinedFieldCellModifier::isUniqueName(const UserDefinedField* field, const QString& name)
{
    const QString lower = JavaString::toLowerCase(name);
    for (const UserDefinedField& other : m_table->getPage()->getList()) {
        // The field's own name must not count, or entering it unchanged would be refused.
        if (&other == field)
            continue;
        if (JavaString::toLowerCase(other.getName()) == lower && !other.getName().isNull()) {
            m_table->getPage()->setErrorMessage(msg("UserDefinedFieldPreferencePage_Please_enter_a_uniq_name"));
            return false;
        }
    }
    return true;
}

bool UserDefinedFieldCellModifier::applyValue(const QVariant& value, const QString& property, const QVariant& element)
{
    UserDefinedField* field = fieldOf(element);
    if (field == nullptr)
        return true;
    UserDefinedFieldPreferencePage* page = m_table->getPage();
    switch (columnOf(property)) {
    case 0:
        field->setActive(value.toBool());
        return true;
    case 1:
        field->setCaseSensitive(value.toBool());
        return true;
    case 2: {
        const QString name = JavaString::trim(value.toString());
        if (name.isEmpty()) {
            page->setErrorMessage(msg("UserDefinedFieldPreferencePage_Name_should_not_be_empty"));
            return false;
        }
        if (!isUniqueName(field, name))
            return false;
        page->setErrorMessage(QString());
        field->setName(name);
        return true;
    }
    case 3:
        // Only the check trims; the value is stored with its outer blanks.
        if (JavaString::trim(value.toString()).isEmpty()) {
            page->setErrorMessage(msg("UserDefinedFieldPreferencePage_Value_should_not_be_empty"));
            return false;
        }
        page->setErrorMessage(QString());
        field->setValue(value.toString());
        return true;
    case 4:
        // An int is a combo box index, anything else is typed text. Index 0 or -1 leaves the
        // default empty; index 2 takes pick-list entry 1, undoing the shift made in getValue.
        if (value.metaType() == QMetaType::fromType<int>()) {
            field->setDefaultValue(QStringLiteral(""));
            const int index = value.toInt();
            const auto& picklist = field->getPicklist();
            if (picklist && index >= 1 && index <= picklist->size())
                field->setDefaultValue(picklist->at(index - 1).getValue());
        } else {
            field->setDefaultValue(value.toString());
        }
        return true;
    default:
        return true;
    }
}

void UserDefinedFieldCellModifier::modify(const QVariant& element, const QString& property, const QVariant& value)
{
    // A refused value must return before validate(), which clears the error message when every
    // active field has a value.
    if (!applyValue(value, property, element))
        return;
    m_table->getPage()->validate();
    m_table->refreshCells();
}
