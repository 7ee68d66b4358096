/*
 * Splits a content line into group, name, parameters and raw value, and decodes that value on
 * request. The first colon parts head from value; the head then yields the name and, after its
 * first semicolon, the parameters. The raw value is never altered by decoding: getDecodedValue
 * works it out anew on each call from the ENCODING and CHARSET parameters.
 */
#include "VersitProperty.h"

#include "VCardFormatException.h"
#include "VCardTextDecoder.h"
#include "util/Base64.h"
#include "util/JavaString.h"
#include "util/QuotedPrintableCodec.h"
#include "util/TextEncodingUtil.h"

namespace {
QStringList nonEmptyPieces(const QString& text, QChar separator)
{
    // Empty pieces vanish: "A;;B" gives A and B, and a text of separators only gives an empty
    // list.
    return text.split(separator, Qt::SkipEmptyParts);
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Only the quoted-printable stream goes through the charset, byte by byte.
// A character beyond ASCII written as it is (malformed, but possible in a
// file already read as text) is already a character: it is kept, not forced
// into one byte. Absent when the charset is unknown.
std::optional<QString> decodeQuotedPrintable(const QString& value, const QString& charsetName)
{
    // The value is cut at each character from 0x80 on. With UTF-8, "=41é=42" decodes "=41" to "A",
    // keeps "é", then decodes "=42" to "B", which gives "AéB".
    QString out;
    qsizetype start = 0;
    const auto decodePiece = [&](qsizetype end) {
        QString piece = value.mid(start, end - start);
        QString blanks;
        if (end < value.size()) {
            // Blanks before a kept character are not trailing: they stay.
            qsizetype keep = piece.size();
            while (keep > 0 && isBlank(piece[keep - 1]))
                --keep;
            blanks = piece.mid(keep);
            piece.truncate(keep);
        }
        // The codec yields one character per byte, so toLatin1 gets the plain bytes back for the
        // charset converter.
        const std::optional<QString> text =
            VCardTextDecoder::decodeIfKnown(QuotedPrintableCodec::decode(piece).toLatin1(), charsetName);
        if (text)
            out += *text + blanks;
        return text.has_value();
    };
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i].unicode() < 0x80)
            continue;
        if (!decodePiece(i))
            return std::nullopt;
        out += value[i];
        start = i + 1;
    }
    // For a value of plain ASCII this is the only piece, so an unknown charset shows up here as
    // well.
    if (!decodePiece(value.size()))
        return std::nullopt;
    return out;
}
} // namespace

// The parameter list is present but empty, so hasParameters is true here; a default-constructed
// property has none.
VersitProperty::VersitProperty(const QString& name) : m_name(name), m_parameters(Parameters{}) {}

VersitProperty::VersitProperty(const QString& name, const QString& value)
    : m_name(name), m_value(value), m_parameters(Parameters{})
{
}

VersitProperty VersitProperty::parse(const QString& line)
{
    // Later colons belong to the value: "NOTE:a:b" has the value "a:b".
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0)
        throw VCardFormatException(QStringLiteral("versit format seems invalid."));
    VersitProperty property;
    property.m_value = line.mid(colon + 1);
    const QString head = line.left(colon);
    const qsizetype semicolon = head.indexOf(QLatin1Char(';'));
    // "TEL;:1" ends up with an empty parameter list, "TEL:1" with none at all; hasParameters tells
    // them apart.
    if (semicolon >= 0) {
        property.setFullName(head.left(semicolon));
        property.m_parameterText = head.mid(semicolon + 1);
        property.parseParameters();
    } else {
        property.setFullName(head);
    }
    return property;
}

void VersitProperty::setFullName(const QString& namePart)
{
    // The first dot splits, so "item1.EMAIL" gives the group "item1" and the name "EMAIL". Without
    // a dot the group must become null, not empty, because hasGroup tests for null.
    const qsizetype dot = namePart.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        m_group = namePart.left(dot);
        m_name = namePart.mid(dot + 1);
    } else {
        m_group = QString();
        m_name = JavaString::toUpperCase(namePart);
    }
}

void VersitProperty::parseParameters()
{
    // Parameters added earlier by addParameter are dropped, so a second call does not double the
    // values.
    m_parameters = Parameters{};
    for (const QString& piece : nonEmptyPieces(m_parameterText, QLatin1Char(';'))) {
        const QStringList parts = nonEmptyPieces(piece, QLatin1Char('='));
        if (parts.isEmpty())
            continue; // a piece of "=" signs only names nothing
        // A bare word such as "HOME" has no key of its own and is filed under DEFAULT with its
        // letter case kept.
        if (parts.size() == 1) {
            addParameter(QStringLiteral("DEFAULT"), parts.first());
            continue;
        }
        const QString key = JavaString::toUpperCase(parts.at(0));
        // "type=home,work" adds "home" and then "work" under TYPE. Only the key is upper-cased. A
        // value made of commas alone adds nothing.
        const QStringList values = nonEmptyPieces(parts.at(1), QLatin1Char(','));
        if (values.size() == 1)
            addParameter(key, parts.at(1));
        else
            for (const QString& value : values)
                addParameter(key, value);
    }
}

void VersitProperty::addParameter(const QString& key, const QString& value)
{
    if (!m_parameters)
        m_parameters = Parameters{};
    // A repeated key extends its first entry, so "TYPE=HOME;TYPE=WORK" becomes one entry with two
    // values and the order of first sight is kept.
    for (Parameter& p : *m_parameters) {
        if (p.key == key) {
            p.values.append(value);
            return;
        }
    }
    m_parameters->append(Parameter{key, QStringList{value}});
}

std::optional<QStringList> VersitProperty::getParameterValues(const QString& key) const
{
    if (!m_parameters)
        return std::nullopt;
    for (const Parameter& p : *m_parameters)
        if (p.key == key)
            return p.values;
    return std::nullopt;
}

QString VersitProperty::getDecodedValue() const
{
    // Only the first ENCODING value is looked at; a kind other than the two tested below gives the
    // raw value back.
    const std::optional<QStringList> encoding = getParameterValues(QStringLiteral("ENCODING"));
    if (!encoding || encoding->isEmpty())
        return m_value;
    // The charset is applied to the decoded bytes so that a card written as
    // UTF-8 quoted-printable ("M=C3=BCller") reads back as one "ü".
    const std::optional<QStringList> charset = getParameterValues(QStringLiteral("CHARSET"));
    const QString charsetName = charset && !charset->isEmpty() ? charset->first() : QString();
    const QString& kind = encoding->first();
    if (kind == QLatin1String("QUOTED-PRINTABLE")) {
        // An unknown charset yields no text, and control falls through to the plain decoding
        // below.
        if (!charsetName.isNull()) {
            if (std::optional<QString> text = decodeQuotedPrintable(m_value, charsetName))
                return *text;
        }
        return QuotedPrintableCodec::decode(m_value);
    }
    if (kind == QLatin1String("BASE64")) {
        // Blank bytes are taken out first, so that they do not reach the Base64 decoder.
        const QByteArray bytes = Base64::decode(TextEncodingUtil::removeBlankBytes(m_value.toUtf8()));
        if (!charsetName.isNull()) {
            if (std::optional<QString> text = VCardTextDecoder::decodeIfKnown(bytes, charsetName))
                return *text;
        }
        return QString::fromUtf8(bytes);
    }
    return m_value;
}

QString VersitProperty::toString() const
{
    QString out;
    if (!m_group.isEmpty())
        out += m_group + QLatin1Char('.');
    out += m_name;
    // The parsed list is written, not the parameter text, so "TEL;HOME:1" comes back as
    // "TEL;DEFAULT=HOME:1".
    if (m_parameters && !m_parameters->isEmpty()) {
        QStringList entries;
        for (const Parameter& p : *m_parameters)
            entries.append(p.key + QLatin1Char('=') + p.values.join(QLatin1Char(',')));
        out += QLatin1Char(';') + entries.join(QLatin1Char(';'));
    }
    out += QLatin1Char(':') + m_value;
    return out;
}
