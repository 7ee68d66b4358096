#pragma once

#include <QByteArray>
#include <QString>

/// A card handed to another program: a new file "contact<number>.vcf",
/// created exclusively and readable by the user only, removed when the
/// program exits (the other program may read it until then). Cards hold
/// personal data, so they go into the user's runtime folder when there is
/// one and into the temporary folder otherwise.
class VCardTempFile {
public:
    /// Returns the file's canonical path; raises IOException when it cannot be written.
    static QString write(const QByteArray& bytes);

    /// The folder new cards go to, ending with "/".
    static QString cardDirectory();

    /// Removes the cards an earlier run left behind when it was killed:
    /// regular files named "contact<number>.vcf", owned by this user, in the
    /// runtime and the temporary folder. Only for the one running instance
    /// (another may still be handing its card over). Returns the count.
    static int removeStaleCards();
};
