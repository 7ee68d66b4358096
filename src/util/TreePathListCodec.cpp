/*
 * Stores each path as a name-list document nested in the text of one part of an outer list.
 * Writing turns the segments into text with the element converter, and reading runs the same steps
 * backwards, ending in the constructor's null check.
 */
#include "TreePathListCodec.h"

#include "FilePathConverter.h"
#include "KvException.h"
#include "XmlListCodec.h"

TreePath::TreePath(const QStringList& segments) : m_segments(segments)
{
    for (const QString& s : segments)
        if (s.isNull())
            throw IllegalArgumentException(QStringLiteral("Path segment must not be null"));
}

TreePath TreePathPartReader::read(const Memento& part)
{
    QStringList segments;
    // A part without text yields no names and so an empty path. If the converter returns null for
    // a name, the TreePath constructor throws.
    for (const QString& name : XmlListCodec::parseNameList(part.getTextData()))
        segments.append(m_converter.fromText(name));
    return TreePath(segments);
}

void TreePathPartWriter::write(Memento& part, const TreePath& value)
{
    QStringList names;
    for (const QString& s : value.segments())
        names.append(m_converter.toText(s));
    part.putTextData(XmlListCodec::toNameListXml(names));
}

QList<TreePath> TreePathListCodec::read(const QString& xmlText, const ElementConverter& converter)
{
    TreePathPartReader reader(converter);
    return XmlListCodec::parseList<TreePath>(reader, xmlText);
}

QString TreePathListCodec::write(const QList<TreePath>& paths, const ElementConverter& converter)
{
    TreePathPartWriter writer(converter);
    return XmlListCodec::toXml<TreePath>(paths, writer);
}

namespace {
const FilePathConverter& sharedConverter()
{
    // Built on first use and kept until the program ends, because the readers and writers hold
    // only a reference to it.
    static const FilePathConverter converter;
    return converter;
}
} // namespace

QList<TreePath> FileTreePathListCodec::read(const QString& xmlText)
{
    return TreePathListCodec::read(xmlText, sharedConverter());
}

QString FileTreePathListCodec::write(const QList<TreePath>& paths)
{
    return TreePathListCodec::write(paths, sharedConverter());
}
