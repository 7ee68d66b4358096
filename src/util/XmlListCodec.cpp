/*
 * Handles name lists through the list templates, one attribute per entry, and turns unreadable XML
 * into a null root.
 */
#include "XmlListCodec.h"

namespace XmlListCodec {

std::shared_ptr<XmlMemento> detail::readRoot(const QString& xmlText)
{
    // bad_alloc derives from std::exception, so its handler comes first to let it reach the
    // caller.
    try {
        return XmlMemento::createReadRoot(xmlText);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        return nullptr;
    }
}

QStringList parseNameList(const QString& xmlText)
{
    NameAttributeReader reader;
    QStringList names;
    for (const QString& n : parseList<QString>(reader, xmlText))
        names.append(n.isNull() ? QStringLiteral("null") : n);
    return names;
}

QString toNameListXml(const QStringList& names)
{
    XmlNameAttributeWriter writer;
    return toXml<QString>(names, writer);
}

} // namespace XmlListCodec
