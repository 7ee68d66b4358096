#pragma once

#include "util/Regex.h"

#include <QString>
#include <memory>

/// The parser's own pattern literals, kept as readable sources among the
/// program's resources (":/orv2/addressparser/parser/patterns/NAME.pattern"):
/// "#" lines are comments, the other lines are trimmed and joined.
class PatternSource {
public:
    /// The pattern text; throws IllegalStateException when the resource is missing.
    static QString text(const QString& name);
    /// Compiled once per process (Perl-like syntax).
    static std::shared_ptr<const Regex> compiled(const QString& name, unsigned flags = Regex::NoFlags);
    static QString join(const QString& source);
};
