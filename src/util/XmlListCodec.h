#pragma once

#include "JavaString.h"
#include "PartReader.h"
#include "PartWriter.h"
#include "XmlMemento.h"

#include <QList>
#include <QStringList>
#include <new>

/// List-valued settings as XML: root "item", one "part" per entry. Never
/// fails loudly: unreadable text is an empty list, an entry that cannot be
/// read is skipped, one that cannot be written leaves an empty part.
namespace XmlListCodec {

namespace detail {
std::shared_ptr<XmlMemento> readRoot(const QString& xmlText); // null when unreadable
}

template <typename T>
QList<T> parseList(PartReader<T>& reader, const QString& xmlText)
{
    QList<T> result;
    if (xmlText.isNull())
        return result;
    const QString text = JavaString::trim(xmlText);
    if (text.isEmpty())
        return result;
    const std::shared_ptr<XmlMemento> root = detail::readRoot(text);
    if (!root)
        return result;
    for (const MementoPtr& part : root->getChildren(QStringLiteral("part"))) {
        try {
            result.append(reader.read(*part));
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception&) {
            // A part that cannot be read is left out.
        }
    }
    return result;
}

template <typename T>
QString toXml(const QList<T>& values, PartWriter<T>& writer)
{
    auto root = XmlMemento::createWriteRoot(QStringLiteral("item"));
    for (const T& value : values) {
        MementoPtr part = root->createChild(QStringLiteral("part"));
        try {
            writer.write(*part, value);
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception&) {
            // The empty part stays; the other entries are still written.
        }
    }
    return root->toXmlText();
}

/// Attribute "name" of every part; a part without it gives the text "null".
QStringList parseNameList(const QString& xmlText);
/// One part per name with the attribute "name"; a null name leaves its part empty.
QString toNameListXml(const QStringList& names);

} // namespace XmlListCodec
