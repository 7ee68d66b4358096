#pragma once

#include <QByteArray>
#include <QString>

/// A card handed to another program: a new file "contact<number>.vcf",
/// created exclusively and readable by the user only, removed when the
/// program exits (the other program may read it until then). Cards hold
/// personal data, so they go into a folder of the program's own, closed to
/// everyone else: "karvex-cards" in the user's runtime folder when there is
/// one, else "karvex-cards-<uid>" in the temporary folder. Only when that
/// folder cannot be had safely (someone else's, a link, open to others) do
/// cards go straight into the temporary folder.
class VCardTempFile {
public:
    /// Returns the file's canonical path; raises IOException when it cannot be written.
    static QString write(const QByteArray& bytes);

    /// The folder new cards go to, ending with "/".
    static QString cardDirectory();
    /// The folder cardDirectory() would give, named without creating or
    /// checking it (for showing where cards go).
    static QString plannedCardDirectory();

    /// Removes the cards an earlier run left behind when it was killed:
    /// regular files named "contact<number>.vcf", owned by this user, in the
    /// program's own card folders only; a file of that name anywhere else
    /// is the user's. Only for the one running instance (another may still
    /// be handing its card over). Returns the count.
    static int removeStaleCards();
};
