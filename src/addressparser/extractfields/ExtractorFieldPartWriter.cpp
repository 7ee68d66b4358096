/*
 * Writes the id and labels in the layout ExtractorFieldPartReader reads, keeping their order; a
 * null field leaves the part untouched.
 */
#include "ExtractorFieldPartWriter.h"

#include "ExtractorField.h"

void ExtractorFieldPartWriter::write(Memento& part, ExtractorField* const& field)
{
    if (field == nullptr)
        return;
    part.putString(QStringLiteral("addressModelField"), field->getId());
    for (const QString& identifier : field->getIdentifiers())
        part.createChild(QStringLiteral("identifier"))->putTextData(identifier);
}
