#pragma once

#include "ParserStep.h"

#include <memory>

/// Takes at most two mail addresses from the text and flags the lines they came from.
class EmailRecognizer : public ParserStep {
public:
    explicit EmailRecognizer(std::shared_ptr<ProgressMonitor> monitor);

    void parse(TextLines& lines) override;
    QString stepName() const override { return QStringLiteral("EmailRecognizer"); }

    /// The first address of the text goes through the storing rule.
    bool matchLine(const QString& text);
    /// The storing rule: the candidate, cut to its letters and digits, fills
    /// the first free slot; false when both are taken.
    bool acceptEmail(const QString& candidate, const QString& text);
    /// True when the text holds an address, without storing it.
    bool hasAddress(const QString& text);
    /// ISO code of the address's top-level domain (any letter case), or null.
    static QString countryOfEmail(const QString& email);
    /// True for a mailbox of a function ("info@", "service@", "orders@")
    /// rather than of a person.
    static bool isRoleMailbox(const QString& address);
    /// A line of running text (an out-of-office note naming a colleague, a
    /// request to write elsewhere): many words, many of them in lower case.
    /// Its addresses and numbers are another person's more often than not.
    static bool isProseLine(const QString& text);
    /// The part after the "@", in lower case; null without one.
    static QString domainOf(const QString& address);
    /// True when both are given and equal but for letter case.
    static bool sameAddress(const QString& a, const QString& b);
    /// The first address of a text of its own, found by a fresh step on a
    /// "Parser" worker under the time limit; null when there is none or the
    /// step had to be abandoned. What the e-mail formatters recognise.
    static QString firstAddressIn(const QString& text);
    /// The compiled expression; the address is group 3. Null on failure.
    static std::shared_ptr<const Regex> pattern();
    /// False for a text in which the pattern cannot find an address (it
    /// holds no "@"); such a text needs no search.
    static bool mayHoldAddress(const QString& text);

    QString firstEmail;
    QString secondEmail;
};
