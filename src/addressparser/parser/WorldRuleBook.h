#pragma once

#include "AddressRule.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <mutex>
#include <utility>
#include <vector>

/// The rules made from the world's address formats, as the build ships
/// them: a rule file whose macro and rule elements each fill one line (one
/// hidden literal), and beside it a plain list of what each line holds ("D"
/// a macro, "R ISO" a rule of that country, "R ISO GATE" one with its gate
/// hidden, "-" anything else). The macros are decoded with the first rule
/// needed, a rule the first time a text points at its country and fits its
/// gate, and compiled when it is first tried. Without a fitting list the
/// whole document is read at once, as any rule file is.
class WorldRuleBook {
public:
    /// stored: the rule file as shipped (lines joined by CR LF); index: the
    /// list of what its lines hold; lengths: the byte length of each stored
    /// line, one a line. Without lengths that add up to the stored file, the
    /// lines are found by reading it through.
    WorldRuleBook(const QByteArray& stored, const QByteArray& index, const QByteArray& lengths = QByteArray());

    /// The program's own book, read from its resources on first use.
    static const WorldRuleBook& shipped();

    /// The rules of no country ("G") and of the given countries, in the
    /// order of the file.
    AddressRuleList rulesFor(const QStringList& countries) const;
    /// The same without the rules whose gate finds nothing in the text (see
    /// AddressRule::mayMatch): they could not match it. A rule whose gate
    /// the list names is left out without decoding its line.
    AddressRuleList rulesFor(const QStringList& countries, const QString& text, const StopCondition* stop = nullptr) const;
    /// Every rule, in the order of the file.
    AddressRuleList all() const;
    /// False when the rules were read as one document (no usable list).
    bool decodesByCountry() const { return m_byCountry; }
    /// True when the lines were found by the list of their lengths.
    bool findsLinesByLength() const { return m_byLength; }

private:
    /// The i-th rule, decoded once; null when its line does not decode.
    /// Called under the lock.
    std::shared_ptr<const AddressRule> ruleAt(qsizetype i) const;
    /// The i-th rule's gate as the list names it, compiled once; null
    /// without one or where it does not decode or compile. Under the lock.
    std::shared_ptr<const Regex> gateAt(qsizetype i) const;
    void decodeDefinitions() const;
    /// The numbers of the rules of no country and of the given countries, ascending.
    std::vector<qsizetype> wantedRules(const QStringList& countries) const;

    QByteArray m_stored;
    std::vector<std::pair<qsizetype, qsizetype>> m_ruleLines; // start and length of each rule's line
    std::vector<std::pair<qsizetype, qsizetype>> m_defLines;
    QStringList m_countries; // of each rule
    QByteArray m_index;
    std::vector<std::pair<qsizetype, qsizetype>> m_gateSpans; // of each rule's hidden gate in the list; empty for none
    QHash<QString, std::vector<qsizetype>> m_rulesOf; // rule numbers by country, ascending
    bool m_byCountry = false;
    bool m_byLength = false;
    AddressRuleList m_whole; // the rules when read as one document

    mutable std::mutex m_mutex;
    mutable bool m_haveDefinitions = false;
    mutable QList<std::pair<QString, QString>> m_definitions;
    mutable std::vector<std::shared_ptr<const AddressRule>> m_rules;
    mutable std::vector<bool> m_decoded;
    mutable QHash<QByteArray, std::shared_ptr<const Regex>> m_gates; // by hidden text; null where unusable
    // Each rule's entry of m_gates once looked up, so that a later text does
    // not hash the hidden gate again.
    mutable std::vector<std::shared_ptr<const Regex>> m_gateOf;
    mutable std::vector<bool> m_gateKnown;
};
