#pragma once

#include <QString>
#include <QStringList>

class AddressVO;

/// The last check of a parse: values no user can mean are not kept. Long
/// inputs (a mail thread, a table pasted whole) let recognizers gather far
/// more than one field can hold; a candidate beyond these bounds is not that
/// field, and a salutation is one salutation.
class FieldPlausibility {
public:
    FieldPlausibility() = delete;

    static constexpr int kMaxPhoneDigits = 24;
    static constexpr int kMaxPhoneLength = 48;
    static constexpr int kMaxZipLength = 12;
    static constexpr int kMaxNameLength = 80;
    static constexpr int kMaxSalutationLength = 80;

    /// Checks the parsed record in place: an implausible phone, ZIP or name
    /// becomes absent, a salutation is cut before a second salutation word,
    /// and values found on another firm's footer line below the contact's
    /// e-mail address are dropped.
    static void apply(AddressVO& record);

    /// The salutation text up to its second salutation ("Mrs Frau Mrs" gives
    /// "Mrs"); a couple joined by "und", "and" or "&" stays whole. `words`
    /// are the known salutations, compared without regard to case.
    static QString oneSalutation(const QString& text, const QStringList& words);
};
