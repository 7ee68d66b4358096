/*
 * Maps the three columns of the text removal table to an entry's fields and back. A property's
 * position in m_properties picks the field, so the order of that list must match the cases in both
 * switches; an unknown property gives -1 and lands in the default case.
 */
#include "TextRemovalCellModifier.h"

#include "TextRemovalPreferencePage.h"
#include "util/JavaString.h"
#include "viewutils/RowElement.h"

QVariant TextRemovalCellModifier::getValue(const QVariant& element, const QString& property) const
{
    const TextRemovalSettings* entry = RowElement::rowOf<TextRemovalSettings>(element, "TextRemovalSettings");
    if (entry == nullptr)
        return QStringLiteral("");
    switch (m_properties.indexOf(property)) {
    case 0:
        return entry->isActive();
    case 1:
        return entry->isCaseSensitive();
    case 2:
        return entry->getText().isNull() ? QStringLiteral("") : entry->getText();
    default:
        return QStringLiteral("");
    }
}

void TextRemovalCellModifier::modify(const QVariant& element, const QString& property, const QVariant& value)
{
    TextRemovalSettings* entry = RowElement::rowOf<TextRemovalSettings>(element, "TextRemovalSettings");
    if (entry == nullptr)
        return;
    switch (m_properties.indexOf(property)) {
    case 0:
        entry->setActive(value.toBool());
        break;
    case 1:
        entry->setCaseSensitive(value.toBool());
        break;
    case 2: {
        const QString text = JavaString::trim(value.toString());
        // Typing "  ab " stores "ab". A blank text is stored as a null string, which getValue
        // turns back into an empty one for the editor.
        entry->setText(text.isEmpty() ? QString() : text);
        break;
    }
    default:
        break;
    }
    m_page->refreshCells();
}
