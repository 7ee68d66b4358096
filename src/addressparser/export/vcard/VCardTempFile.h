#pragma once

#include <QByteArray>
#include <QString>

/// A card handed to another program: a new file "contact<number>.vcf" in the
/// program's temporary folder, created exclusively and readable by the user
/// only, removed when the program exits (the other program may read it until then).
class VCardTempFile {
public:
    /// Returns the file's canonical path; raises IOException when it cannot be written.
    static QString write(const QByteArray& bytes);
};
