#include "viewutils/TableHelperCellModifier.h"

#include "util/JavaString.h"
#include "viewutils/RowElement.h"
#include "viewutils/TripleHolder.h"

namespace {

TripleHolder& holderOf(const QVariant& element)
{
    TripleHolder* holder = RowElement::rowOf<TripleHolder>(element, "TripleHolder");
    if (holder == nullptr)
        throw NullPointerException(QStringLiteral("The table row has no TripleHolder"));
    return *holder;
}

} // namespace

TableHelperCellModifier::TableHelperCellModifier(QVariantList choices, TableHelperHost* host)
    : m_choices(std::move(choices)), m_host(host)
{
}

bool TableHelperCellModifier::canModify(const QVariant&, const QString&) const
{
    return true;
}

int TableHelperCellModifier::columnOf(const QString& property) const
{
    if (m_host == nullptr || property.isNull())
        return -1;
    return static_cast<int>(m_host->columnProperties().indexOf(property));
}

QVariant TableHelperCellModifier::getValue(const QVariant& element, const QString& property) const
{
    const TripleHolder& row = holderOf(element);
    switch (columnOf(property)) {
    case 0:
        return row.first;
    case 1: {
        if (RowElement::isAbsent(row.second))
            return 0;
        return static_cast<int>(m_choices.indexOf(row.second)) + 1;
    }
    case 2:
        return RowElement::isAbsent(row.third) ? QVariant(QStringLiteral("")) : row.third;
    default:
        return QStringLiteral("");
    }
}

void TableHelperCellModifier::modify(const QVariant& element, const QString& property, const QVariant& value)
{
    TripleHolder& row = holderOf(element);
    switch (columnOf(property)) {
    case 0: {
        const QString text = JavaString::trim(value.toString());
        if (!text.isEmpty())
            row.first = text;
        break;
    }
    case 1: {
        bool ok = false;
        const int k = value.toInt(&ok);
        if (!ok)
            throw ClassCastException(QStringLiteral("The choice is no number: ") + value.toString());
        if (k < 0 || k > m_choices.size())
            throw IndexOutOfBoundsException(QStringLiteral("Index: %1, Size: %2").arg(k - 1).arg(m_choices.size()));
        row.second = k == 0 ? QVariant() : m_choices.at(k - 1);
        if (m_host != nullptr)
            m_host->choiceChanged();
        break;
    }
    default:
        break;
    }
    if (m_host != nullptr)
        m_host->refresh();
}
