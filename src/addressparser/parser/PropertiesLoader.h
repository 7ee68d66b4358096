#pragma once

#include "ReferenceProperties.h"

#include <QString>
#include <memory>

class QIODevice;

/// Turns a properties resource, stream or text into a reference table.
/// Resource names are full paths without a leading "/", for example
/// "orv2/addressparser/parser/res/TLDs.properties"; they are looked up among
/// the program's own resources, never in the working directory.
class PropertiesLoader {
public:
    /// The resource's table, or an empty one (logged at SEVERE as
    /// "Cannot load properties from file=" + name) when there is none.
    /// Throws RuntimeException (with the cause) when the text cannot be read.
    static std::shared_ptr<ReferenceProperties> loadFromResource(const QString& name);
    /// Reads the device as ISO-8859-1; the caller keeps the device.
    static std::shared_ptr<ReferenceProperties> loadFromStream(QIODevice& in);
    static std::shared_ptr<ReferenceProperties> createEmpty();
    /// The text's UTF-8 bytes read as properties text.
    static std::shared_ptr<ReferenceProperties> loadFromText(const QString& text);
    /// ":/" + name: where a resource name is found.
    static QString resourcePath(const QString& name);
    /// Reads ISO-8859-1 properties bytes into the table (entries through put).
    static void readInto(const QByteArray& bytes, ReferenceProperties& table);
};
