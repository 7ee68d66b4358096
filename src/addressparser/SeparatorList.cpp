#include "SeparatorList.h"

#include "util/PartReader.h"
#include "util/XmlListCodec.h"

namespace SeparatorList {

QStringList defaultNames()
{
    return {QStringLiteral("<OFF>"), QStringLiteral("<AUTO>"), QStringLiteral("<TAB>"), QStringLiteral(","),
            QStringLiteral(";"),     QStringLiteral("-"),      QStringLiteral("|")};
}

QStringList itemsFromStored(const QStringList& stored)
{
    QStringList items;
    for (const QString& name : stored) {
        if (!name.isNull() && !items.contains(name))
            items.append(name);
    }
    if (items.isEmpty())
        return defaultNames();
    if (!items.contains(QStringLiteral("<OFF>")))
        items.prepend(QStringLiteral("<OFF>"));
    if (!items.contains(QStringLiteral("<AUTO>")))
        items.prepend(QStringLiteral("<AUTO>"));
    return items.mid(0, kMaxEntries);
}

QStringList itemsFromXml(const QString& xml)
{
    // A part without a value (a separator edited to blanks) offers nothing.
    NameAttributeReader reader;
    QStringList present;
    for (const QString& name : XmlListCodec::parseList<QString>(reader, xml)) {
        if (!name.isNull())
            present.append(name);
    }
    return itemsFromStored(present);
}

QStringList listToStore(const QStringList& items, const QString& text)
{
    QStringList list;
    if (!text.isEmpty())
        list.append(text);
    for (const QString& item : items) {
        if (!list.contains(item))
            list.append(item);
    }
    return list;
}

int indexToStore(const QStringList& stored, const QString& selectedText, bool selected)
{
    // The position in the list as stored, not in the combo as shown: the
    // text put first shifts every entry behind it.
    if (!selected)
        return -1;
    return int(stored.indexOf(selectedText));
}

int visibleItemCount(int count)
{
    if (count <= 5)
        return 0;
    const int n = count * 8 / 10;
    return n > 5 ? n : 0;
}

} // namespace SeparatorList
