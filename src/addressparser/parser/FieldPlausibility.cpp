#include "FieldPlausibility.h"

#include "DomainRecognizer.h"
#include "EmailRecognizer.h"
#include "PersonNameParser.h"
#include "addressparser/model/AddressVO.h"
#include "util/JavaString.h"
#include "util/StringUtil.h"

#include <algorithm>

namespace {
const char* const kPhoneFields[] = {"AddressVO_Phone", "AddressVO_Phone_2", "AddressVO_Fax", "AddressVO_Mobile",
                                    "AddressVO_Pager"};
const char* const kZipFields[] = {"AddressVO_Zip", "AddressVO_PostfachZip"};
const char* const kNameFields[] = {"AddressVO_First_Name", "AddressVO_Last_Name"};
const char* const kOtherFirmFields[] = {"AddressVO_Company", "AddressVO_Phone", "AddressVO_Phone_2", "AddressVO_Fax",
                                        "AddressVO_Web_Site", "AddressVO_Email_2"};

bool plausiblePhone(const QString& value)
{
    const auto digits = std::count_if(value.begin(), value.end(), [](QChar c) { return c.isDigit(); });
    return digits <= FieldPlausibility::kMaxPhoneDigits && value.size() <= FieldPlausibility::kMaxPhoneLength;
}

// Does `text` hold `word` at `at`, followed by a blank or the end?
bool wordAt(const QString& text, qsizetype at, const QString& word)
{
    if (word.isEmpty() || at + word.size() > text.size())
        return false;
    if (QStringView(text).mid(at, word.size()).compare(word, Qt::CaseInsensitive) != 0)
        return false;
    const qsizetype end = at + word.size();
    return end == text.size() || text.at(end) == QLatin1Char(' ');
}

qsizetype salutationLengthAt(const QString& text, qsizetype at, const QStringList& words)
{
    qsizetype best = 0;
    for (const QString& w : words) {
        const QString word = JavaString::trim(w);
        if (word.size() > best && wordAt(text, at, word))
            best = word.size();
    }
    return best;
}

bool isConjunction(const QString& word)
{
    static const QStringList joins{QStringLiteral("und"), QStringLiteral("and"), QStringLiteral("&"),
                                   QStringLiteral("u."), QStringLiteral("et"), QStringLiteral("y")};
    return joins.contains(word, Qt::CaseInsensitive);
}
// True when the line holds a function mailbox of a domain other than `own`.
bool namesOtherFirm(const QString& line, const QString& own, const Regex& pattern)
{
    qsizetype from = 0;
    while (from < line.size()) {
        const RegexMatch m = pattern.search(line, from, nullptr);
        if (!m.hasMatch() || m.capturedEnd(0) <= from)
            return false;
        const QString address = StringUtil::trimToLettersOrDigits(JavaString::trim(m.captured(3)));
        if (EmailRecognizer::isRoleMailbox(address) && EmailRecognizer::domainOf(address) != own)
            return true;
        from = m.capturedEnd(0);
    }
    return false;
}

// The name a footer line begins with ("Beispiel Versand GmbH · Markt 1 · …"),
// or null when its first part is no name (a question, an address, digits).
QString footerName(const QString& line)
{
    static const QStringList separators{QStringLiteral(" · "), QStringLiteral(" | "), QStringLiteral(" • "),
                                        QStringLiteral(" – ")};
    qsizetype end = -1;
    for (const QString& separator : separators) {
        const qsizetype at = line.indexOf(separator);
        if (at > 0 && (end < 0 || at < end))
            end = at;
    }
    if (end < 0)
        return QString();
    const QString name = JavaString::trim(line.left(end));
    const bool plain = std::none_of(name.begin(), name.end(), [](QChar c) {
        return c.isDigit() || c == QLatin1Char('@') || c == QLatin1Char('?') || c == QLatin1Char(':');
    });
    return plain && name.contains(QLatin1Char(' ')) ? name : QString();
}

// The footer of an order, booking or form mail names the shop that sent it:
// its name, phone, site and service mailbox share one line below the
// customer's own address. Values taken from such a line are the shop's.
void dropOtherFirmsLine(AddressVO& record, const QString& text)
{
    const QString email = record.getField(QStringLiteral("AddressVO_Email"));
    const std::shared_ptr<const Regex> pattern = EmailRecognizer::pattern();
    if (email.isEmpty() || !pattern)
        return;
    const QString own = EmailRecognizer::domainOf(email);
    const QStringList lines = text.split(QLatin1Char('\n'));
    bool belowContact = false;
    for (const QString& line : lines) {
        if (line.contains(email, Qt::CaseInsensitive)) {
            belowContact = true;
            continue;
        }
        if (!belowContact || !line.contains(QLatin1Char('@')) || !namesOtherFirm(line, own, *pattern))
            continue;
        for (const char* id : kOtherFirmFields) {
            const QString key = QLatin1String(id);
            const QString value = record.getField(key);
            if (!value.isEmpty() && line.contains(value, Qt::CaseInsensitive))
                record.setField(QString(), key);
        }
        // A subject line ("Booking confirmation – The Firm, Town") names the
        // same firm with more words around it.
        const QString name = footerName(line);
        const QString company = record.getCompany();
        if (!name.isNull() && company.contains(name, Qt::CaseInsensitive))
            record.setCompany(QString());
    }
}

// The parse splits lines at commas and dashes, so the words that mark a site
// as someone else's ("Fotos von …, www…") may have stood in another part of
// the line the user gave.
void dropCitedSite(AddressVO& record, const QString& text)
{
    const QString site = record.getWeb_Site();
    if (site.isEmpty())
        return;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.contains(site, Qt::CaseInsensitive) && DomainRecognizer::isForeignSite(site, line)) {
            record.setWeb_Site(QString());
            return;
        }
    }
}

} // namespace

QString FieldPlausibility::oneSalutation(const QString& text, const QStringList& words)
{
    bool seen = false;
    bool joined = false;
    qsizetype previousStart = 0;
    QString previousWord;
    for (qsizetype at = 0; at < text.size();) {
        while (at < text.size() && text.at(at) == QLatin1Char(' '))
            ++at;
        if (at >= text.size())
            break;
        qsizetype end = at + salutationLengthAt(text, at, words);
        const bool salutation = end > at;
        if (salutation && seen) {
            // "Herr und Frau" names a couple: one join is allowed.
            if (!isConjunction(previousWord) || joined)
                return JavaString::trim(text.left(isConjunction(previousWord) ? previousStart : at));
            joined = true;
        }
        seen = seen || salutation;
        if (!salutation) {
            end = text.indexOf(QLatin1Char(' '), at);
            if (end < 0)
                end = text.size();
        }
        previousStart = at;
        previousWord = text.mid(at, end - at);
        at = end;
    }
    return text;
}

void FieldPlausibility::apply(AddressVO& record)
{
    // The lines as the user gave them: the parse splits a footer's parts.
    const QString raw = record.getRawInputText();
    dropOtherFirmsLine(record, raw.isNull() ? record.getInputText() : raw);
    dropCitedSite(record, raw.isNull() ? record.getInputText() : raw);
    for (const char* id : kPhoneFields) {
        const QString key = QLatin1String(id);
        if (!plausiblePhone(record.getField(key)))
            record.setField(QString(), key);
    }
    for (const char* id : kZipFields) {
        const QString key = QLatin1String(id);
        if (record.getField(key).size() > kMaxZipLength)
            record.setField(QString(), key);
    }
    for (const char* id : kNameFields) {
        const QString key = QLatin1String(id);
        if (record.getField(key).size() > kMaxNameLength)
            record.setField(QString(), key);
    }
    const QString salutation = record.getSalutation();
    if (!salutation.isNull()) {
        const QString one = oneSalutation(salutation, PersonNameParser::salutations());
        record.setSalutation(one.size() > kMaxSalutationLength ? QString() : one);
    }
}
