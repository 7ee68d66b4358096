/*
 * Edits one cell of a pair in place: the property name becomes a column index through the viewer's
 * property list, and the row element leads to the pair it stands for.
 */
#include "SalutationCellModifier.h"

#include "SalutationTableViewer.h"
#include "util/JavaString.h"
#include "viewutils/RowElement.h"

QVariant SalutationCellModifier::getValue(const QVariant& element, const QString& property) const
{
    const StringPair* pair = RowElement::rowOf<StringPair>(element, "StringPair");
    const int column = int(m_viewer->columnProperties().indexOf(property));
    // An unknown property gives -1 from indexOf and so reads as empty text.
    if (pair == nullptr || column < 0 || column > 1)
        return QStringLiteral("");
    return SalutationContentProvider::columnText(*pair, column);
}

void SalutationCellModifier::modify(const QVariant& element, const QString& property, const QVariant& value)
{
    StringPair* pair = RowElement::rowOf<StringPair>(element, "StringPair");
    const int column = int(m_viewer->columnProperties().indexOf(property));
    if (pair == nullptr || column < 0 || column > 1)
        return;
    const QString trimmed = JavaString::trim(value.toString());
    // A null string marks an absent text: typing blanks over the title of ("Mr", "Dr") leaves
    // ("Mr", null).
    const QString text = trimmed.isEmpty() ? QString() : trimmed;
    *pair = column == 0 ? StringPair(text, pair->getSecond()) : StringPair(pair->getFirst(), text);
    m_viewer->refreshCells();
}
