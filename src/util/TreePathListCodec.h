#pragma once

#include "PartReader.h"
#include "PartWriter.h"

#include <QList>
#include <QStringList>

/// Converts one list element between its text and its value.
class ElementConverter {
public:
    virtual ~ElementConverter() = default;
    virtual QString fromText(const QString& text) const = 0;
    virtual QString toText(const QString& value) const = 0;
};

/// An immutable sequence of segments, none of them absent.
class TreePath {
public:
    TreePath() = default;
    /// Throws IllegalArgumentException when a segment is null.
    explicit TreePath(const QStringList& segments);
    const QStringList& segments() const { return m_segments; }
    bool operator==(const TreePath& other) const { return m_segments == other.m_segments; }

private:
    QStringList m_segments;
};

/// A part's text data is itself a name-list document of the segments.
class TreePathPartReader : public PartReader<TreePath> {
public:
    explicit TreePathPartReader(const ElementConverter& converter) : m_converter(converter) {}
    TreePath read(const Memento& part) override;

private:
    const ElementConverter& m_converter;
};

class TreePathPartWriter : public PartWriter<TreePath> {
public:
    explicit TreePathPartWriter(const ElementConverter& converter) : m_converter(converter) {}
    void write(Memento& part, const TreePath& value) override;

private:
    const ElementConverter& m_converter;
};

namespace TreePathListCodec {
QList<TreePath> read(const QString& xmlText, const ElementConverter& converter);
QString write(const QList<TreePath>& paths, const ElementConverter& converter);
}

/// The same with file paths.
namespace FileTreePathListCodec {
QList<TreePath> read(const QString& xmlText);
QString write(const QList<TreePath>& paths);
}
