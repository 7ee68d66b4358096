/*
 * Finds the field by the part's id, then replaces its labels with the children's texts in their
 * order.
 */
#include "ExtractorFieldPartReader.h"

#include "ExtractorField.h"

bool ExtractorFieldPartReader::read(const Memento& part)
{
    const QString id = part.getString(QStringLiteral("addressModelField"));
    ExtractorField* field = id.isNull() ? nullptr : m_byId.value(id, nullptr);
    if (field == nullptr)
        return false;
    QStringList identifiers;
    for (const MementoPtr& child : part.getChildren(QStringLiteral("identifier")))
        identifiers.append(child->getTextData());
    // A part without identifier children leaves its field with no labels.
    field->setIdentifiers(identifiers);
    return true;
}
