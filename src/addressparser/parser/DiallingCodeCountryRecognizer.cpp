/*
 * Derives a country code from phone numbers by matching their international prefix against a table
 * loaded on first use. setSourceRecord must run before parse, which works on the numbers stored
 * there and stops at the first that gives a country. recognize does the same for a single text,
 * and both leave their answer in the same member.
 */
#include "DiallingCodeCountryRecognizer.h"

#include "PropertiesLoader.h"
#include "addressparser/model/AddressVO.h"
#include "util/JavaString.h"

#include <algorithm>

namespace {

struct DiallingCodes {
    QHash<QString, QString> countryByCode;
    QList<QStringList> codesByFirstDigit; // index 0 for "1" .. 8 for "9"
};

const DiallingCodes& codes()
{
    static const DiallingCodes* const loaded = [] {
        auto* d = new DiallingCodes(); // kept for the process
        const auto table = PropertiesLoader::loadFromResource(QStringLiteral("orv2/addressparser/parser/res/inteliso.properties"));
        d->codesByFirstDigit = QList<QStringList>(9);
        const QHash<QString, QString> entries = table->toHash();
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
            QString iso = it.value().toUpper();
            if (iso == QLatin1String("UK"))
                iso = QStringLiteral("GB"); // the ISO code of the United Kingdom
            d->countryByCode.insert(it.key(), iso);
            const QChar first = it.key()[0];
            // Keys that begin otherwise are in no list and so never matched, though tableSize
            // counts them.
            if (first >= QLatin1Char('1') && first <= QLatin1Char('9'))
                d->codesByFirstDigit[first.unicode() - '1'].append(it.key());
        }
        // The search keeps its last match, so this order is what makes the longest code win.
        for (QStringList& list : d->codesByFirstDigit)
            std::sort(list.begin(), list.end(), CodeLengthComparator());
        return d;
    }();
    return *loaded;
}

} // namespace

int CodeLengthComparator::compare(const QString& a, const QString& b)
{
    if (a.size() > b.size())
        return 1;
    if (a.size() < b.size())
        return -1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

DiallingCodeCountryRecognizer::DiallingCodeCountryRecognizer(std::shared_ptr<ProgressMonitor> monitor)
    : ParserStep(std::move(monitor))
{
}

void DiallingCodeCountryRecognizer::setSourceRecord(const AddressVO* record)
{
    // Numbers of an earlier record must not carry over, even when the new record is null.
    m_numbers.clear();
    if (!record)
        return;
    for (const char* key : {"AddressVO_Phone", "AddressVO_Phone_2", "AddressVO_Fax", "AddressVO_Mobile", "AddressVO_Pager"})
        m_numbers.append(record->getField(QString::fromLatin1(key)));
}

void DiallingCodeCountryRecognizer::parse(TextLines&)
{
    // Each try overwrites the member, so it ends null when none of the numbers gives a country.
    for (const QString& number : m_numbers) {
        m_countryIso = countryOfNumber(number);
        if (!m_countryIso.isNull())
            return;
    }
}

bool DiallingCodeCountryRecognizer::recognize(const QString& text)
{
    m_countryIso = countryOfNumber(text);
    return !m_countryIso.isNull();
}

QString DiallingCodeCountryRecognizer::countryOfNumber(const QString& input)
{
    if (input.isNull())
        return QString();
    QString text = JavaString::trim(input);
    if (text.isEmpty())
        return QString();
    // Separators go before the prefix test, so that "(+49) 30" begins with its plus.
    for (QChar sep : {QLatin1Char(' '), QLatin1Char('-'), QLatin1Char('('), QLatin1Char(')'), QLatin1Char('/')})
        text.remove(sep);
    // "++" is tested before "+", since "++49" would otherwise leave "+49" and fail the digit check
    // below. A number with no international prefix, such as "030 1234", gives null.
    if (text.startsWith(QLatin1String("++")))
        text = text.mid(2);
    else if (text.startsWith(QLatin1Char('+')))
        text = text.mid(1);
    else if (text.startsWith(QLatin1String("00")))
        text = text.mid(2);
    else
        return QString();
    if (text.isEmpty())
        return QString();
    const QChar first = text[0];
    if (first < QLatin1Char('1') || first > QLatin1Char('9'))
        return QString();
    QString result;
    const DiallingCodes& d = codes();
    // There is no early exit, because a longer code later in the list must replace a shorter one:
    // "1242555" matches "1" first, then "1242".
    for (const QString& code : d.codesByFirstDigit[first.unicode() - '1'])
        if (text.startsWith(code))
            result = d.countryByCode.value(code);
    return result;
}

int DiallingCodeCountryRecognizer::tableSize()
{
    return int(codes().countryByCode.size());
}
