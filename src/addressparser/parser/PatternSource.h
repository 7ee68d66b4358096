#pragma once

#include "util/Regex.h"

#include <QString>
#include <memory>

/// The parser's own pattern literals. Each ships as one hidden literal among
/// the program's resources (":/orv2/addressparser/parser/patterns/NAME.pattern"),
/// joined and enciphered at build time from a readable source in which "#"
/// lines are comments and the other lines are trimmed and joined.
class PatternSource {
public:
    /// The pattern text, deciphered once per process. Throws
    /// IllegalStateException when the resource is missing or cannot be
    /// deciphered (logged once): the pattern is then absent.
    static QString text(const QString& name);
    /// Compiled once per process (Perl-like syntax); throws as text() does
    /// and PatternSyntaxException for a pattern that does not compile.
    static std::shared_ptr<const Regex> compiled(const QString& name, unsigned flags = Regex::NoFlags);
    static QString join(const QString& source);
};
