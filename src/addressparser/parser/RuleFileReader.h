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
    /// The whole stored file content.
    static AddressRuleList parseRules(const QString& text);
    /// Reads the device as UTF-8 and closes it; null logs "ADR not available".
    static AddressRuleList readRules(QIODevice* in);
    /// Null when the file cannot be opened (logged).
    static std::optional<AddressRuleList> readRuleFile(const QString& fileName);
    /// An absolute resource name ("/orv2/..."); a missing one logs "ADR not available".
    static AddressRuleList readRuleResource(const QString& resourceName);

    /// The rule document in plain text (the deciphered lines joined by LF).
    static QString decipherDocument(const QString& text);
    /// The "def" macros of a rule document as ("{$name}", value) in document
    /// order; the first definition of a name counts, blank ones are left out.
    static QList<std::pair<QString, QString>> collectDefinitions(const Memento& root);
    /// Replaces every "{$name}" of the definitions in the pattern once.
    static QString expandDefinitions(const QString& pattern, const QList<std::pair<QString, QString>>& definitions);
};
