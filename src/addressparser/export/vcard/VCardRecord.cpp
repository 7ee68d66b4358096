#include "VCardRecord.h"

#include "util/JavaString.h"
#include "util/QuotedPrintableCodec.h"
#include "util/StringConstants.h"

#include <QTimeZone>

namespace {
const QString CRLF = QStringLiteral("\r\n");
const QString QP = QStringLiteral(";ENCODING=QUOTED-PRINTABLE");
const QString UTF8 = QStringLiteral(";CHARSET=UTF-8");

// Positions in the shared table of vCard property names, for the properties
// this writer puts out.
enum Property : int {
    N = 0,
    FN = 1,
    NICKNAME = 3,
    BDAY = 5,
    ADR = 6,
    LABEL = 7,
    TEL = 8,
    EMAIL = 9,
    TITLE = 13,
    ROLE = 14,
    ORG = 17,
    NOTE = 19,
    REV = 20,
    URL = 23,
};

QString name(Property property)
{
    return StringConstants::at(property);
}

bool isAscii(const QString& s)
{
    for (QChar c : s) {
        if (c.unicode() > 0x7F)
            return false;
    }
    return true;
}

bool hasControl(const QString& s)
{
    for (QChar c : s) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    }
    return false;
}

// Quoted-printable of the UTF-8 bytes, by the same rules as the codec uses
// for ISO-8859-1: printable ASCII but "=" as it is, every other byte
// escaped, blanks and tabs escaped only at the end of a line, CR LF kept as
// "=0D=0A", no soft line breaks.
QString encodeUtf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    QString out;
    QByteArray held;
    auto releaseHeld = [&](bool escaped) {
        for (char h : std::as_const(held)) {
            if (escaped)
                QuotedPrintableCodec::appendEscaped(uchar(h), out);
            else
                out += QLatin1Char(h);
        }
        held.clear();
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        if (b == 0x0D && i + 1 < bytes.size() && bytes[i + 1] == 0x0A) {
            releaseHeld(true);
            out += QLatin1String("=0D=0A");
            ++i;
        } else if (b == 0x20 || b == 0x09) {
            held.append(char(b));
        } else {
            releaseHeld(false);
            if (b >= 0x21 && b <= 0x7E && b != 0x3D)
                out += QLatin1Char(char(b));
            else
                QuotedPrintableCodec::appendEscaped(b, out);
        }
    }
    releaseHeld(true);
    return out;
}

QString encodeValue(const QString& value, bool utf8)
{
    if (value.isEmpty())
        return QString();
    return utf8 ? encodeUtf8(value) : QuotedPrintableCodec::encode(value);
}

// One component of N, ORG or ADR: its separators must stay its own.
QString component(const QString& value)
{
    QString out = value;
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char(';'), QLatin1String("\\;"));
    return out;
}

void writeEncoded(QString& card, const QString& name, const QString& value)
{
    const bool utf8 = !isAscii(value);
    card += name + QP + (utf8 ? UTF8 : QString()) + QLatin1Char(':') + encodeValue(value, utf8) + CRLF;
}

// `property` ends with its colon ("TEL;WORK;VOICE:"). A value that plain
// text would corrupt (a line break ends the line early, other letters need
// a character set) goes quoted-printable instead.
void writePlain(QString& card, const QString& property, const QString& value)
{
    const bool utf8 = !isAscii(value);
    if (!utf8 && !hasControl(value)) {
        card += property + value + CRLF;
        return;
    }
    card += property.left(property.size() - 1) + QP + (utf8 ? UTF8 : QString()) + QLatin1Char(':')
        + encodeValue(value, utf8) + CRLF;
}

void writeLabel(QString& card, const QString& name, const QStringList& lines)
{
    bool utf8 = false;
    for (const QString& line : lines)
        utf8 = utf8 || !isAscii(line);
    QStringList encoded;
    for (const QString& line : lines)
        encoded.append(encodeValue(line, utf8));
    card += name + QP + (utf8 ? UTF8 : QString()) + QLatin1Char(':') + encoded.join(QLatin1String("=0D=0A")) + CRLF;
}
} // namespace

bool VCardRecord::isFilled(const QString& s)
{
    return !s.isNull() && !JavaString::trim(s).isEmpty();
}

bool VCardRecord::Address::anyFilled() const
{
    return isFilled(postOfficeBox) || isFilled(street) || isFilled(city) || isFilled(region) || isFilled(postalCode)
        || isFilled(country);
}

void VCardRecord::addEmail(const QString& address)
{
    if (isFilled(address))
        m_emails.append(address);
}

QString VCardRecord::revisionText(const QDateTime& when)
{
    return when.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmm")) + QStringLiteral("00Z");
}

QString VCardRecord::toVCardText() const
{
    return toVCardText(QDateTime::currentDateTimeUtc());
}

QString VCardRecord::toVCardText(const QDateTime& revision) const
{
    QString card;
    card += QStringLiteral("BEGIN:VCARD") + CRLF;
    card += QStringLiteral("VERSION:2.1") + CRLF;

    writeEncoded(card, name(N),
                 component(m_familyName) + QLatin1Char(';') + component(m_givenName) + QLatin1Char(';')
                     + component(m_additionalNames) + QLatin1Char(';') + component(m_namePrefix));
    QString fn = m_givenName + QLatin1Char(' ');
    if (isFilled(m_additionalNames))
        fn += m_additionalNames + QLatin1Char(' ');
    fn += m_familyName;
    writeEncoded(card, name(FN), fn);
    if (isFilled(m_nickname))
        writeEncoded(card, name(NICKNAME), m_nickname);
    writeEncoded(card, name(ORG), component(m_orgName) + QLatin1Char(';') + component(m_orgUnit));
    if (isFilled(m_title))
        writeEncoded(card, name(TITLE), m_title);
    if (isFilled(m_role))
        writePlain(card, name(ROLE) + QLatin1Char(':'), m_role);
    if (isFilled(m_note))
        writeEncoded(card, name(NOTE), m_note);

    // The TEL parameters of each number.
    const std::pair<const char*, const QString*> phones[] = {
        {";WORK;VOICE:", &m_workVoice1}, {";WORK;VOICE:", &m_workVoice2}, {";HOME;VOICE:", &m_homeVoice},
        {";CELL;VOICE:", &m_cellular},   {";CAR;VOICE:", &m_car},         {";VOICE:", &m_voice},
        {";PAGER;VOICE:", &m_pager},     {";WORK;FAX:", &m_workFax},      {";HOME;FAX:", &m_homeFax},
        {";HOME:", &m_homePhone},        {";ISDN:", &m_isdn},             {";PREF:", &m_preferredPhone},
    };
    for (const auto& [parameters, number] : phones) {
        if (isFilled(*number))
            writePlain(card, name(TEL) + QLatin1String(parameters), *number);
    }

    auto adrValue = [](const Address& a) {
        return component(a.postOfficeBox) + QStringLiteral(";;") + component(a.street) + QLatin1Char(';')
            + component(a.city) + QLatin1Char(';') + component(a.region) + QLatin1Char(';') + component(a.postalCode)
            + QLatin1Char(';') + component(a.country);
    };
    auto cityLine = [](const Address& a) {
        return a.city + QStringLiteral(", ") + a.region + QLatin1Char(' ') + a.postalCode;
    };
    if (m_work.anyFilled()) {
        writePlain(card, name(ADR) + QStringLiteral(";WORK:"), adrValue(m_work));
        writeLabel(card, name(LABEL) + QStringLiteral(";WORK"),
                   {m_work.postOfficeBox, QString(), m_work.street, cityLine(m_work), m_work.country});
    }
    Address home = m_home;
    home.postOfficeBox = QStringLiteral("");
    if (home.anyFilled()) {
        writePlain(card, name(ADR) + QStringLiteral(";HOME:"), adrValue(home));
        writeLabel(card, name(LABEL) + QStringLiteral(";HOME"), {QString(), QString(), home.street, cityLine(home), home.country});
    }
    Address postal = m_postal;
    postal.postOfficeBox = QStringLiteral("");
    if (postal.anyFilled()) {
        writePlain(card, name(ADR) + QStringLiteral(";POSTAL:"), adrValue(postal));
        writeLabel(card, name(LABEL) + QStringLiteral(";POSTAL"), {postal.street, cityLine(postal), postal.country});
    }

    if (isFilled(m_url))
        writePlain(card, name(URL) + QStringLiteral(";WORK:"), m_url);
    if (isFilled(m_birthday))
        writePlain(card, name(BDAY) + QLatin1Char(':'), m_birthday);
    bool first = true;
    for (const QString& address : m_emails) {
        if (address.isNull())
            continue;
        writePlain(card, name(EMAIL) + (first ? QStringLiteral(";PREF;INTERNET:") : QStringLiteral(";INTERNET:")), address);
        first = false;
    }
    if (isFilled(m_telex))
        writePlain(card, name(EMAIL) + QStringLiteral(";TLX:"), m_telex);
    card += name(REV) + QLatin1Char(':') + revisionText(revision) + CRLF;
    card += QStringLiteral("END:VCARD") + CRLF;
    return card;
}
