#pragma once

#include <QString>
#include <QStringList>

/// Build-time rewrite of a readable rule document into the form the program
/// ships: every macro and rule keeps its place and line, but its pattern is
/// written in the engine's syntax, and each rule so written says so with
/// syntax="engine", so the program compiles it as it stands. A rule whose
/// expanded pattern would come out differently from the one the program
/// makes of the readable source (a macro reference that opens a named
/// group, say) stays in rule syntax and is translated when compiled.
/// Part of the build tools and their tests, not of the program.
class RuleSyntaxTranslator {
public:
    struct Result {
        QString document;      ///< the rewritten document; null on failure
        int translatedRules = 0;
        int keptRules = 0;     ///< rules left in rule syntax
        QStringList problems;  ///< why the document could not be rewritten
    };

    static Result translate(const QString& document);

    /// Rule syntax to engine syntax, leaving every "{$name}" macro
    /// reference as written.
    static QString translateKeepingMacros(const QString& pattern);
};
