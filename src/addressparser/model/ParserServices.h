#pragma once

#include <QRegularExpression>
#include <QString>
#include <memory>

/// What the contact record and its formatters take from the address parser.
/// The parser implements these interfaces and installs its instances once at
/// start-up; until then (and in tools that run without a parser) every
/// service answers "no result". All setters and getters are thread-safe; the
/// installed instances must be usable from several threads at once.

/// Result of splitting salutation words and an academic title off a text.
/// Values are trimmed, empty -> null; success is set when either was found.
struct AcademicTitleSplit {
    QString salutation;
    QString title;
    bool success = false;
};

class AcademicTitleSplitter {
public:
    virtual ~AcademicTitleSplitter() = default;
    /// The record passes its salutation + " x" (a stand-in for the name).
    virtual AcademicTitleSplit splitAcademicTitle(const QString& text) const = 0;
};

class CountryIsoLookup {
public:
    virtual ~CountryIsoLookup() = default;
    /// ISO 3166 code of a country text ("_" read as a blank, any case), or a
    /// null QString for an absent, empty or unknown name.
    virtual QString getIsoCode(const QString& countryName) const = 0;
};

/// The parts of a telephone text. rawText is always the text given; the
/// parts are trimmed, empty parts null. countryCode keeps its prefix as
/// written ("+49", "0049", "++49"); areaCode keeps its trunk zero ("089").
struct PhoneSplit {
    QString rawText;
    QString countryCode;
    QString areaCode;
    QString subscriberNumber;
    /// A split succeeded exactly when a subscriber number is present.
    bool hasParts() const { return !subscriberNumber.isNull(); }
};

class PhoneNumberSplitter {
public:
    virtual ~PhoneNumberSplitter() = default;
    /// Never fails: a text that does not split gives only rawText.
    virtual PhoneSplit splitPhoneNumber(const QString& text) const = 0;
};

class EmailAddressFinder {
public:
    virtual ~EmailAddressFinder() = default;
    /// The first e-mail address the parser recognises in the text, trimmed;
    /// null when it finds none (or gives up on the text).
    virtual QString findEmailAddress(const QString& text) const = 0;
};

/// The parser's line analysis of one input, as the record keeps it and as
/// the user-defined fields read and mark it. Codes: 0 unclassified,
/// 16 taken by a user-defined field (see the parser for the others).
class LineAnalysis {
public:
    virtual ~LineAnalysis() = default;
    virtual int lineCount() const = 0;
    virtual QString lineText(int index) const = 0;
    virtual int lineCode(int index) const = 0;
    virtual void setLineCode(int index, int code) = 0;
};

namespace ParserServices {
constexpr int kUserDefinedLineCode = 16;

void setAcademicTitleSplitter(std::shared_ptr<const AcademicTitleSplitter> splitter);
std::shared_ptr<const AcademicTitleSplitter> academicTitleSplitter();

void setCountryIsoLookup(std::shared_ptr<const CountryIsoLookup> lookup);
std::shared_ptr<const CountryIsoLookup> countryIsoLookup();

void setPhoneNumberSplitter(std::shared_ptr<const PhoneNumberSplitter> splitter);
std::shared_ptr<const PhoneNumberSplitter> phoneNumberSplitter();

void setEmailAddressFinder(std::shared_ptr<const EmailAddressFinder> finder);
std::shared_ptr<const EmailAddressFinder> emailAddressFinder();

/// Convenience wrappers: "no result" when nothing is installed.
AcademicTitleSplit splitAcademicTitle(const QString& text);
QString getIsoCode(const QString& countryName);
PhoneSplit splitPhoneNumber(const QString& text);
QString findEmailAddress(const QString& text);
} // namespace ParserServices
