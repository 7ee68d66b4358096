#pragma once

#include "AddressRule.h"

#include <QList>
#include <QString>
#include <optional>

class Memento;
class QIODevice;

/// Reads a rule file (enciphered lines joined by CR LF that together form an
/// XML document of "def" macros and "re" rules) into compiled rules, in the
/// order of the "re" elements. Never throws; problems are logged.
class RuleFileReader {
public:
    /// When a rule's pattern is compiled: while reading, where a rule that
    /// does not compile is left out, or on the rule's first use, for files
    /// whose rules were all compiled before (the program's own).
    enum class Compile { WhileReading, OnFirstUse };

    /// The whole stored file content.
    static AddressRuleList parseRules(const QString& text, Compile compile = Compile::WhileReading);
    /// Reads the device as UTF-8 and closes it; null logs "ADR not available".
    static AddressRuleList readRules(QIODevice* in, Compile compile = Compile::WhileReading);
    /// Null when the file cannot be opened (logged).
    static std::optional<AddressRuleList> readRuleFile(const QString& fileName);
    /// An absolute resource name ("/orv2/..."); a missing one logs "ADR not
    /// available". Its rules compile on first use.
    static AddressRuleList readRuleResource(const QString& resourceName);

    /// One "re" element as a rule, its macros expanded when it asks for it;
    /// null for an empty pattern and, while reading, for one that does not
    /// compile (which throws). A rule marked syntax="engine" is written in
    /// the engine's syntax and compiled as it stands.
    static std::shared_ptr<const AddressRule> ruleFromElement(const Memento& re,
                                                              const QList<std::pair<QString, QString>>& definitions,
                                                              Compile compile);

    /// The rule document in plain text (the deciphered lines joined by LF).
    static QString decipherDocument(const QString& text);
    /// The "def" macros of a rule document as ("{$name}", value) in document
    /// order; the first definition of a name counts, blank ones are left out.
    static QList<std::pair<QString, QString>> collectDefinitions(const Memento& root);
    /// Replaces every "{$name}" of the definitions in the pattern once.
    static QString expandDefinitions(const QString& pattern, const QList<std::pair<QString, QString>>& definitions);
};
