#pragma once

#include <QString>

/// Reads a resource packaged with the program as one text, unparsed: the
/// caller splits lines and skips comments itself.
class ResourcePropertiesLoader {
public:
    ResourcePropertiesLoader() = delete;

    /// resourcePath is relative to the resource root, "/" between folders and
    /// no leading "/" (e.g. "orv2/addressparser/parser/res/company_hint.properties").
    /// Decoded as UTF-8, line ends kept. A resource that is not packaged
    /// throws FileNotFoundException; a read failure is logged and the text
    /// read so far is returned.
    static QString load(const QString& resourcePath);
};
