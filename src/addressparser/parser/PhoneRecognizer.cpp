/*
 * Finds phone numbers in the still undefined lines of an address text, files them in result slots
 * and takes single number texts apart. A pass goes through the lines in order, drops numbers that
 * read as ZIP codes, dates or years, and marks a line as phone once a slot has taken its number. A
 * slot is filled only while it is empty, so the order of the lines and the slots already seeded
 * decide where a number lands. The mode has to be set before parsing, and the countries of the
 * text are gathered before the first line is judged. The static split helpers rest on one scan for
 * digit runs and fall back to the unsplit text when a part is lacking.
 */
#include "PhoneRecognizer.h"

#include "CountryEvidence.h"
#include "DotBarrier.h"
#include "EmailRecognizer.h"
#include "MobileNumberRanges.h"
#include "PatternSource.h"
#include "TextLines.h"
#include "SubstringHelper.h"
#include "util/JavaString.h"

namespace {
// "14.09.1996", "2019-2023": a date or a span of years, never a phone; nor
// is a year with a running number ("2025/3318"), as orders and invoices are
// numbered.
bool isDateOrYears(const QString& number)
{
    // The anchors make the whole text count, so a number that only begins like a date stays a
    // phone: "14.09.96" is let through for its two-digit year, "2025/3318000" for its seven digits
    // after the slash.
    static const std::shared_ptr<const Regex> dates = Regex::compile(QStringLiteral(
        "^[ ]*(?:\\d{1,2}[./]\\d{1,2}[./](?:19|20)\\d{2}|(?:19|20)\\d{2}[ ]?[-\\x{2013}/][ ]?(?:19|20)\\d{2}"
        "|(?:19|20)\\d{2}/\\d{1,6})[ ]*$"));
    return dates->matches(number);
}
} // namespace

// Each pattern is built once: the steps are made for every parse and ask
// for them line by line.
std::shared_ptr<const Regex> PhoneRecognizer::phoneLinePattern()
{
    // A function-local static is initialised on the first call, and C++ guarantees a single
    // initialisation even when several threads arrive together.
    static const std::shared_ptr<const Regex> pattern = PatternSource::compiled(QStringLiteral("phoneLine"));
    return pattern;
}

std::shared_ptr<const Regex> PhoneRecognizer::numberPattern()
{
    static const std::shared_ptr<const Regex> pattern = PatternSource::compiled(QStringLiteral("number"));
    return pattern;
}

std::shared_ptr<const Regex> PhoneRecognizer::mobileLinePattern()
{
    static const std::shared_ptr<const Regex> pattern = PatternSource::compiled(QStringLiteral("mobileLine"));
    return pattern;
}

bool PhoneRecognizer::namesMobile(const QString& lowerLine) const
{
    // The label may stand anywhere in the line: on one valid line that is
    // a search for it; other text is matched whole by the pattern framed
    // in "any text", as the engine splits it.
    if (isOneValidLine(lowerLine))
        return mobileLinePattern()->find(lowerLine, this);
    static const std::shared_ptr<const Regex> whole = Regex::compile(
        QStringLiteral(".*") + PatternSource::text(QStringLiteral("mobileLine")) + QStringLiteral(".*"));
    return whole->matches(lowerLine, this);
}

PhoneRecognizer::PhoneRecognizer(std::shared_ptr<ProgressMonitor> monitor)
    : ParserStep(std::move(monitor)), m_phoneLinePattern(phoneLinePattern()), m_numberPattern(numberPattern())
{
}

const QStringList& PhoneRecognizer::mobilePrefixes()
{
    static const QStringList prefixes{"0151", "0152", "0155", "0157", "0159", "0160", "0162", "0163", "0170",
                                      "0171", "0172", "0173", "0174", "0175", "0176", "0177", "0178", "0179"};
    return prefixes;
}

// Compares the leading characters as they are written: "0171-123" matches, while "(0171) 123" does
// not, because its bracket comes first.
bool PhoneRecognizer::isMobileNumber(const QString& number)
{
    const QString t = JavaString::trim(number);
    if (t.isEmpty())
        return false;
    for (const QString& p : mobilePrefixes())
        if (t.startsWith(p))
            return true;
    return false;
}

// Being static, it knows nothing of the text's countries, so the German prefixes apply here
// without the country test that isNationalMobile makes.
bool PhoneRecognizer::isMobileNumberInAnyNotation(const QString& number)
{
    return isMobileNumber(number) || MobileNumberRanges::isInternationalMobile(number);
}

// Before parse has collected the countries the list is empty and the German prefixes apply, also
// for a direct call of addLabelledNumber or addUnlabelledNumber.
bool PhoneRecognizer::isNationalMobile(const QString& number) const
{
    // The German prefix table speaks for texts of no other country: in a
    // French text "01 70 ..." is a line in Paris.
    const bool germanPlan = m_countries.isEmpty() || m_countries.contains(QStringLiteral("DE"));
    return (germanPlan && isMobileNumber(number)) || MobileNumberRanges::isNationalMobile(number, m_countries);
}

void PhoneRecognizer::parse(TextLines& lines)
{
    // The mode starts at 0, so nothing is parsed until setMode has chosen one of the two passes.
    if (m_mode != 1 && m_mode != 2)
        return;
    // This has to come before the loop, since isNationalMobile and isZipAfterTown read the list
    // for the lines that follow.
    m_countries = CountryEvidence::collect(lines);
    // Numbers in running text ("please call my colleague on ...") come last
    // and count only when the text gives no other.
    QList<ClassifiedLine*> prose;
    // Several labelled numbers are tried first, because the single search below takes just the
    // first number of the line. A line whose number is a ZIP code, or finds no free slot, stays
    // undefined.
    const auto readLabelled = [this, &lines](ClassifiedLine* line, const QString& lower) {
        if (addSeveralLabelledNumbers(lower)) {
            lines.setCode(line, ClassifiedLine::Phone);
            return;
        }
        const RegexMatch number = m_numberPattern->search(lower, 0, this);
        if (number.hasMatch() && isZipAfterTown(lower, number))
            return;
        if (number.hasMatch() && addLabelledNumber(number.captured(), lower))
            lines.setCode(line, ClassifiedLine::Phone);
    };
    for (int i = 0; i < lines.size(); ++i) {
        ClassifiedLine* line = lines.getLine(i);
        if (!line->isUndefined())
            continue;
        const QString lower = line->getText().toLower();
        if (m_mode == 1) {
            if (!m_phoneLinePattern->find(lower, this))
                continue;
            if (EmailRecognizer::isProseLine(line->getText()))
                prose.append(line);
            else
                readLabelled(line, lower);
            continue;
        }
        if (lower.isEmpty())
            continue;
        // Such a line begins with a letter, so it must be tried before the test of the first
        // character below, which would drop it.
        if (addNumberAfterAnyLabel(lower, lines, i))
            continue;
        const QChar first = lower[0];
        if (!((first >= QLatin1Char('0') && first <= QLatin1Char('9')) || first == QLatin1Char('+') ||
              first == QLatin1Char('(') || first == QLatin1Char('[')))
            continue;
        const RegexMatch number = m_numberPattern->search(lower, 0, this);
        if (!number.hasMatch())
            continue;
        const QString text = number.captured();
        // The number has to open the line and be at least four characters long. Blanks and signs
        // count as well, so "12 3" is long enough and "123" is not.
        if (JavaString::trim(text).isEmpty() || lower.indexOf(text) != 0 || text.size() < 4)
            continue;
        // digits that run into a word are a house number ("1014 17th Ave")
        if (text.size() < lower.size() && lower.at(text.size()).isLetter())
            continue;
        // a word that labels a phone ("Zentrale", "office") keeps it a phone
        if (!m_phoneLinePattern->find(lower, this) && isZipOfLine(text, line->getText().mid(text.size()), lines))
            continue;
        if (addUnlabelledNumber(text))
            lines.setCode(line, ClassifiedLine::Phone);
        // The line above is marked too if it matches the phone pattern and is still undefined; a
        // line that already has another type keeps it.
        if (i > 0) {
            ClassifiedLine* before = lines.getLine(i - 1);
            if (before->isUndefined() && m_phoneLinePattern->find(before->getText().toLower(), this))
                lines.setCode(before, ClassifiedLine::Phone);
        }
    }
    // Only the first pass fills this list, so the second has nothing to do here. The slots are
    // tested once, before the first prose line, so several of these lines can each file a number.
    if (!phone && !mobile && !fax)
        for (ClassifiedLine* line : prose)
            readLabelled(line, line->getText().toLower());
}

// The two cases ask for different evidence: with a word behind it, the ZIP shape of any country is
// enough, while digits alone on a line need the shape of a country named in the text.
bool PhoneRecognizer::isZipOfLine(const QString& numberText, const QString& rest, const TextLines& lines)
{
    const QString number = JavaString::trim(numberText);
    if (number.startsWith(QLatin1Char('+')) || number.startsWith(QLatin1String("00")) ||
        number.startsWith(QLatin1Char('(')))
        return false; // the dialling-code forms are phone numbers
    // In "75001 Paris" the rest is "Paris", which may be a city; a rest such as "ext 12" is an
    // extension and leaves the number a phone.
    const QString after = JavaString::trim(rest);
    if (!after.isEmpty()) {
        // a ZIP code and its city: a number of some country's ZIP shape
        // followed by a word
        return after[0].isLetter() && !after.startsWith(QLatin1String("ext"), Qt::CaseInsensitive) &&
               CountryEvidence::fitsAnyZip(number);
    }
    // a ZIP code alone on its line, of the shape of a country the text names
    QStringList texts;
    // A static function cannot read m_countries, so the countries are looked up from the text of
    // all the lines.
    for (int i = 0; i < lines.size(); ++i)
        texts.append(lines.getLine(i)->getText());
    for (const QString& iso : CountryEvidence::namedCountries(texts))
        if (CountryEvidence::fitsZip(iso, number))
            return true;
    return false;
}

bool PhoneRecognizer::isZipAfterTown(const QString& lower, const RegexMatch& number) const
{
    // "Head office: 4-3-12 Kyutaromachi, Osaka 541-0056": the label is the
    // office's, the number a ZIP code after its town
    const QString digits = JavaString::trim(number.captured());
    if (digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1String("00")) ||
        digits.startsWith(QLatin1Char('(')))
        return false;
    // A town has to stand directly before the number. Where a colon, comma or digit comes last,
    // the number is not taken for a ZIP code.
    const QString before = JavaString::trim(lower.left(number.capturedStart()));
    if (before.isEmpty() || !before.back().isLetter())
        return false;
    // Without a blank lastIndexOf gives -1, so mid starts at 0 and takes the whole text as the
    // word. The word is then tested with the number alone: if it is a phone label itself, the
    // labels further left no longer matter.
    const QString word = before.mid(before.lastIndexOf(QLatin1Char(' ')) + 1);
    if (m_phoneLinePattern->find(word + QStringLiteral(" ") + digits, this))
        return false;
    for (const QString& iso : m_countries)
        if (CountryEvidence::fitsZip(iso, digits))
            return true;
    return false;
}

bool PhoneRecognizer::addNumberAfterAnyLabel(const QString& lower, TextLines& lines, int index)
{
    // "Prenotazioni: +39 010 ...", "Cep: +90 532 ...": a number written
    // with its dialling code is a phone whatever word labels it
    static const std::shared_ptr<const Regex> labelled =
        Regex::compile(QStringLiteral("^[\\p{L}][\\p{L}. -]{0,30}:[ ]*(?=(?:\\+|00)[1-9])"));
    // the label ends in its colon
    if (!lower.contains(QLatin1Char(':')))
        return false;
    // The lookahead checks the dialling code without consuming it, so the match ends exactly where
    // the number must begin: at index 14 for "prenotazioni: +39 010".
    const RegexMatch label = labelled->search(lower, 0, this);
    if (!label.hasMatch())
        return false;
    // The number must start right after the label and fill the rest of the line; with further
    // words behind it the line is refused.
    const RegexMatch number = m_numberPattern->search(lower, label.capturedEnd(), this);
    if (!number.hasMatch() || number.capturedStart() != label.capturedEnd() ||
        !JavaString::trim(lower.mid(number.capturedEnd())).isEmpty())
        return false;
    // at most 15 digits after the prefix: a longer run is a parcel or
    // reference number ("Sendungsnummer: 00340434161234567890")
    qsizetype digits = 0;
    for (const QChar c : number.captured())
        digits += c.isDigit() ? 1 : 0;
    // The "00" belongs to the prefix, so its two digits are taken off, while a "+" adds none. The
    // parcel number above has 20 digits, which leaves 18, and is refused.
    if (digits - (number.captured().startsWith(QLatin1String("00")) ? 2 : 0) > 15)
        return false;
    // The label does not tell the kind of number, so the slot is chosen as for a bare one. The
    // line is marked only after a slot has taken it.
    if (!addUnlabelledNumber(number.captured()))
        return false;
    lines.setCode(lines.getLine(index), ClassifiedLine::Phone);
    return true;
}

// Works in two rounds: all numbers and labels are collected first and filed afterwards. A number
// without a label thus ends the attempt before any slot has changed, and the caller can still read
// the line as a single number.
bool PhoneRecognizer::addSeveralLabelledNumbers(const QString& lower)
{
    // "T 0113 496 0855  M 07700 900 219", "Tel: ... / Fax: ...": each number
    // is filed by the label in front of it, not by every label of the line.
    QStringList labelled, numbers;
    qsizetype from = 0;
    while (from < lower.size()) {
        const RegexMatch number = m_numberPattern->search(lower, from, this);
        if (!number.hasMatch())
            break;
        QString label = lower.mid(from, number.capturedStart() - from);
        qsizetype start = 0;
        // Separators left over from the number before are cut off: " / fax: " becomes "fax: ".
        // Without this the tests in addLabelledNumber for a line that starts with "f:" or "f "
        // would miss their label.
        while (start < label.size() && !label.at(start).isLetterOrNumber())
            ++start;
        label = label.mid(start);
        if (!m_phoneLinePattern->find(label + number.captured(), this))
            return false;
        labelled << label + number.captured();
        numbers << number.captured();
        from = number.capturedEnd();
    }
    // A single number is left to the caller, which judges it by the whole line, including words
    // behind the number.
    if (numbers.size() < 2)
        return false;
    bool stored = false;
    for (qsizetype i = 0; i < numbers.size(); ++i)
        stored = addLabelledNumber(numbers.at(i), labelled.at(i)) || stored;
    return stored;
}

// The tests run from the most specific label to the general slots, and the first free slot that
// fits ends the search. A label whose slot is taken does not discard the number; it falls through
// to the later tests.
bool PhoneRecognizer::addLabelledNumber(const QString& numberText, const QString& lineText)
{
    if (numberText.isEmpty() || lineText.isEmpty())
        return false;
    const QString line = JavaString::trim(lineText.toLower());
    const QString number = SubstringHelper::stripDotsAtEnds(JavaString::trim(numberText));
    const PhoneNumber value(number);
    // "Tel./Fax: ...": one number that serves as both
    static const std::shared_ptr<const Regex> phoneAndFax = Regex::compile(QStringLiteral(
        "(?<![\\p{L}])(?:tel|telefon|fon|phone|tél)\\.?[ ]?(?:/|\\+|&|und|and|et)[ ]?(?:tele)?fax(?![\\p{L}])"
        "|(?<![\\p{L}])(?:tele)?fax[ ]?(?:/|\\+|&|und|and|et)[ ]?(?:tel|telefon|fon|phone|tél)(?![\\p{L}])"));
    // One free slot is enough: with the phone already known, only the fax is filled. With both
    // taken, the number goes on to the tests below and may end up as second phone or mobile.
    if (phoneAndFax->find(line, this) && (!phone || !fax)) {
        if (!phone)
            phone = value;
        if (!fax)
            fax = value;
        return true;
    }
    if (line.contains(QLatin1String("pager")) && !pager) {
        pager = value;
        return true;
    }
    // The short "f" counts only at the start of the line, since elsewhere it could be the end of a
    // word, as in "hof 12".
    if ((line.contains(QLatin1String("fax")) || line.startsWith(QLatin1String("f.")) ||
         line.startsWith(QLatin1String("f:")) || line.startsWith(QLatin1String("f "))) &&
        !fax) {
        fax = value;
        return true;
    }
    // A second number with a mobile label is not lost: with the mobile slot taken it goes to the
    // phone, then to the second phone.
    if (namesMobile(line)) {
        for (std::optional<PhoneNumber>* slot : {&mobile, &phone, &phone2}) {
            if (!*slot) {
                *slot = value;
                return true;
            }
        }
    }
    // The range of the number outweighs a general label here: "tel: 0171 ..." in a German text is
    // filed as mobile while that slot is free.
    if (isNationalMobile(number) && !mobile) {
        mobile = value;
        return true;
    }
    // Fax and pager are left out, so a number whose label names neither does not occupy them.
    for (std::optional<PhoneNumber>* slot : {&phone, &phone2, &mobile}) {
        if (!*slot) {
            *slot = value;
            return true;
        }
    }
    return false;
}

// Without a label, the order of appearance chooses the slot. Three landlines in a row become
// phone, fax and mobile; if the mobile is already known, the third becomes the second phone. False
// means a date, an empty text or no free slot.
bool PhoneRecognizer::addUnlabelledNumber(const QString& numberText)
{
    if (numberText.isEmpty() || isDateOrYears(numberText))
        return false;
    const QString number = JavaString::trim(numberText);
    const PhoneNumber value(number);
    // A bare mobile number is the person's mobile even when it comes first:
    // filed as the phone it would push a later landline into the fax slot,
    // and a mobile number written internationally would land in the fax
    // slot itself.
    if ((isNationalMobile(number) || MobileNumberRanges::isInternationalMobile(number)) && !mobile) {
        mobile = value;
        return true;
    }
    if (!phone) {
        phone = value;
        return true;
    }
    for (std::optional<PhoneNumber>* slot : {&fax, &mobile, &phone2, &pager}) {
        if (!*slot) {
            *slot = value;
            return true;
        }
    }
    return false;
}

// Gives the index of the character that ends the run, or the text's size when the run reaches the
// end. In "+49 211" a scan from 1 returns 3, the blank after the country code. A sign at the start
// itself returns the start, which makes an empty run.
qsizetype PhoneRecognizer::scanDigits(const QString& text, qsizetype start, QChar stop)
{
    if (start < 0 || start >= text.size())
        return -1;
    const bool hasStop = !stop.isNull();
    bool seenDigit = false;
    qsizetype i = start;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (hasStop && c == stop)
            return i;
        if (c == QLatin1Char(' ')) {
            // Leading blanks are skipped, and with a stop character inner blanks too, so a spaced
            // area code in brackets stays whole: "(02 11) 55" scanned from 2 for ")" returns 6.
            if (!seenDigit || hasStop)
                continue;
            return i;
        }
        if (c.isDigit()) {
            seenDigit = true;
            continue;
        }
        return i;
    }
    return i;
}

// Cuts from left to right: country code, area code, then the remainder as subscriber number. "+49
// 211 123-45" gives "+49", "0211" and "123-45". Wherever a part cannot be found, the result is the
// input unsplit, just as it was passed in.
PhoneNumber PhoneRecognizer::splitPhoneNumber(const QString& input)
{
    const PhoneNumber unsplit(input);
    QString text = JavaString::trim(input);
    if (text.isEmpty())
        return unsplit;
    // Tabs and dots become blanks, so that scanDigits ends a run at them: "0211.123" is split like
    // "0211 123".
    text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('.'), QLatin1Char(' '));

    QString countryCode;
    QString rest = text;
    if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1String("00"))) {
        // "++" must be tested before "+": with the single sign as prefix, the scan would stop at
        // the second plus and find no digits.
        const QString prefix = text.startsWith(QLatin1String("00")) ? QStringLiteral("00")
                               : text.startsWith(QLatin1String("++")) ? QStringLiteral("++")
                                                                      : QStringLiteral("+");
        const qsizetype end = scanDigits(text, prefix.size());
        if (end < 0)
            return unsplit;
        countryCode = prefix + JavaString::trim(text.mid(prefix.size(), end - prefix.size()));
        rest = JavaString::trim(text.mid(end));
        if (rest.isEmpty())
            return unsplit;
    }
    const bool hasCountry = !countryCode.isNull();
    if (rest.isEmpty())
        return unsplit;
    // Without a country code, a text such as "555 1234" gives no sign that its first digits are an
    // area code, so it is not split.
    const QChar first = rest[0];
    if (!(first == QLatin1Char('0') || first == QLatin1Char('(') || first == QLatin1Char('[') ||
          first == QLatin1Char('/') || first == QLatin1Char('-') || hasCountry))
        return unsplit;

    qsizetype end = -1;
    QString area;
    bool dropClosingBracket = false;
    // "(0)" must be tested before "(0", which it also begins with. In "(0)211 55" the scan starts
    // behind the bracket and ends at 6, giving "0211"; the other branch would stop at the bracket
    // and leave "0" as the area code.
    if (rest.startsWith(QLatin1String("(0)")) || rest.startsWith(QLatin1String("[0]"))) {
        end = scanDigits(rest, 3);
        if (end >= 0)
            area = QStringLiteral("0") + JavaString::trim(rest.mid(3, end - 3));
    } else if (rest.startsWith(QLatin1String("(0")) || rest.startsWith(QLatin1String("[0"))) {
        end = scanDigits(rest, 2, first == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char(')'));
        if (end >= 0)
            area = QStringLiteral("0") + JavaString::trim(rest.mid(2, end - 2));
        // The scan stopped on the closing bracket, which is therefore still the first character of
        // the remainder and has to be removed below.
        dropClosingBracket = true;
    } else if ((first == QLatin1Char('(') || first == QLatin1Char('[')) && rest.size() > 1 && rest[1].isDigit()) {
        // A bracketed area code without its trunk zero, as "+1 (212) 555-1234"
        // writes it: the digits in the brackets, with the zero put in front.
        end = scanDigits(rest, 1, first == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char(')'));
        if (end >= 0)
            area = QStringLiteral("0") + JavaString::trim(rest.mid(1, end - 1));
        dropClosingBracket = true;
    } else if (first == QLatin1Char('/') || first == QLatin1Char('-')) {
        // After a country code the trunk zero is normally left out, so it is added: "+49-211-55"
        // leaves "-211-55", which gives the area code "0211". Without a country code the digits
        // stay as written.
        end = first == QLatin1Char('/') ? scanDigits(rest, 1, QLatin1Char('/')) : scanDigits(rest, 1);
        if (end >= 0)
            area = (hasCountry ? QStringLiteral("0") : QString("")) + JavaString::trim(rest.mid(1, end - 1));
    } else if (first == QLatin1Char('0')) {
        end = scanDigits(rest, 0);
        if (end >= 0)
            area = JavaString::trim(rest.left(end));
    } else {
        // Only a text with a country code gets here, as the test of the first character has turned
        // away the others; hence the added zero.
        end = scanDigits(rest, 0);
        if (end >= 0)
            area = QStringLiteral("0") + JavaString::trim(rest.left(end));
    }
    if (end < 0)
        return unsplit;
    QString subscriber = JavaString::trim(rest.mid(end));
    if (dropClosingBracket && (subscriber.startsWith(QLatin1Char(')')) || subscriber.startsWith(QLatin1Char(']'))))
        subscriber = JavaString::trim(subscriber.mid(1));
    // Digits written without a gap, as in "02111234567", are all taken by the area scan. Nothing
    // shows where the area code ends, so the number stays unsplit.
    if (subscriber.isEmpty())
        return unsplit;
    // Only the separator after the area code is removed: "0211/123-45" leaves "123-45", whose dash
    // getExtension still needs.
    if (subscriber.startsWith(QLatin1Char('/')) || subscriber.startsWith(QLatin1Char('-')))
        subscriber = subscriber.mid(1);
    return PhoneNumber(input, countryCode, area, subscriber);
}

// Cuts the original text rather than joining the split parts, so "+49 211 55" gives "211 55"
// without an added trunk zero.
QString PhoneRecognizer::stripCountryCode(const QString& text)
{
    if (text.isNull())
        return text;
    const PhoneNumber split = splitPhoneNumber(text);
    const QString trimmed = JavaString::trim(text);
    // The code was put together without inner blanks, so it need not open the text: "+ 49 211 5"
    // yields "+49" and is returned unchanged.
    if (split.countryCode().isNull() || !trimmed.startsWith(split.countryCode()))
        return text;
    const QString rest = JavaString::trim(trimmed.mid(split.countryCode().size()));
    return rest.isEmpty() ? QString() : rest;
}

QString PhoneRecognizer::getExtension(const QString& text)
{
    if (text.isNull())
        return text;
    const PhoneNumber split = splitPhoneNumber(text);
    // Only the subscriber number is searched when there is one, so the dash in "0211-12345"
    // separates the area code and yields no extension. An unsplit "555-12" is searched whole and
    // gives "12".
    const QString source = split.isSplit() ? split.subscriberNumber() : JavaString::trim(text);
    const qsizetype dash = source.lastIndexOf(QLatin1Char('-'));
    if (dash < 0)
        return QString();
    const QString ext = JavaString::trim(source.mid(dash + 1));
    return ext.isEmpty() ? QString() : ext;
}

QString PhoneRecognizer::stripExtension(const QString& text)
{
    if (text.isNull())
        return text;
    const PhoneNumber split = splitPhoneNumber(text);
    // Here any dash belongs to the codes in front, and cutting at it would lose the subscriber
    // number, so "0211-12345" comes back unchanged.
    if (split.isSplit() && !split.subscriberNumber().contains(QLatin1Char('-')))
        return text;
    const QString trimmed = JavaString::trim(text);
    // The last dash is the one getExtension uses, so both agree on the cut: "0211 123-45" is left
    // as "0211 123".
    const qsizetype dash = trimmed.lastIndexOf(QLatin1Char('-'));
    return dash < 0 ? trimmed : JavaString::trim(trimmed.left(dash));
}
