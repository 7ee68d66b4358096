/*
 * Reduces a German sale or purchase mail to the lines around the address. The two public parsers
 * only choose the marker sentences; parseMail checks that all markers stand in their fixed order,
 * cuts the block between them and filters it line by line. The result replaces m_text on success
 * alone, so after a false the object still holds what it held before.
 */
#include "EbayMailExtractor.h"

#include "util/JavaString.h"

#include <QStringList>

namespace {

const QString kBlockStart = QStringLiteral("Artikelbezeichnung");
const QString kBlockEnd = QStringLiteral("Sicherheitstipp");
const QString kSeparator = QString(65, QLatin1Char('-'));
const QString kAddressLabel = QStringLiteral("Adresse:");

/// The mails' umlauts arrive either as letters or, from a lossy conversion,
/// as U+FFFD; both spellings are accepted.
QStringList spellings(const QString& withUmlaut, QChar umlaut)
{
    QString lossy = withUmlaut;
    lossy.replace(umlaut, QChar(0xFFFD));
    return {withUmlaut, lossy};
}

// Position of the earliest hit among the spellings, whatever their order in the list; -1 when none
// occurs, which the order test in parseMail then rejects.
qsizetype indexOfAny(const QString& text, const QStringList& markers)
{
    qsizetype best = -1;
    for (const QString& m : markers) {
        const qsizetype i = text.indexOf(m);
        if (i >= 0 && (best < 0 || i < best))
            best = i;
    }
    return best;
}

bool containsAny(const QString& text, const QStringList& markers)
{
    for (const QString& m : markers) {
        if (text.contains(m))
            return true;
    }
    return false;
}

const QStringList& buyerNotes()
{
    static const QStringList notes =
        spellings(QStringLiteral("Angemeldete Adresse des Käufers"), QChar(0xE4)) +
        spellings(QStringLiteral("(Lassen Sie sich bitte die Adresse vom Käufer bestätigen.)"), QChar(0xE4));
    return notes;
}

} // namespace

bool EbayMailExtractor::parseMail(const QString& text, const QString& firstMarker, const QString& secondMarker)
{
    QStringList firsts{firstMarker};
    if (firstMarker.contains(QChar(0xFC)))
        firsts = spellings(firstMarker, QChar(0xFC));
    const qsizetype a = indexOfAny(text, firsts);
    const qsizetype b = text.indexOf(secondMarker);
    const qsizetype c = text.indexOf(kBlockStart);
    const qsizetype e = text.indexOf(kBlockEnd);
    // The strict order also turns away missing markers (-1) and a first marker at position 0: some
    // text has to precede it. It keeps e - c positive for the cut below.
    if (!(0 < a && a < b && b < c && c < e))
        return false;
    QString block = text.mid(c, e - c);
    const qsizetype sep = block.indexOf(kSeparator);
    if (sep < 0)
        return false;
    block = block.left(sep);
    QStringList pieces = block.split(QLatin1Char('\n'));
    while (!pieces.isEmpty() && pieces.last().isEmpty())
        pieces.removeLast();
    QString out;
    for (const QString& raw : pieces) {
        QString piece = JavaString::trim(raw);
        // Shorter dash rules, blank lines and the notes about the buyer's address are left out; a
        // note takes its whole line with it.
        if (piece.isEmpty() || piece.startsWith(QLatin1String("----")) || containsAny(piece, buyerNotes()))
            continue;
        const qsizetype label = piece.indexOf(kAddressLabel);
        // Drops the label and whatever stands before it: "Adresse: Hauptstr. 5" becomes "
        // Hauptstr. 5", the blank after the colon included, as the piece is not trimmed again.
        if (label >= 0)
            piece = piece.mid(label + kAddressLabel.size());
        out += piece + QLatin1Char('\n');
    }
    m_text = out;
    return true;
}

bool EbayMailExtractor::parseSoldMail(const QString& text)
{
    return parseMail(text, QStringLiteral("Herzlichen Glückwunsch!  Der folgende Artikel wurde gerade verkauft:"),
                     QStringLiteral("Erhalten Sie Ihre Bezahlung. Zahlungsinformation jetzt senden"));
}

bool EbayMailExtractor::parseBoughtMail(const QString& text)
{
    return parseMail(text, QStringLiteral("Sie haben den folgenden Artikel auf eBay gekauft."),
                     QStringLiteral("Jetzt Bezahlen"));
}

bool EbayMailExtractor::extract()
{
    // Only a text that was never given is null; an empty one goes on to parseSoldMail and fails at
    // its markers.
    if (m_text.isNull())
        return false;
    return parseSoldMail(m_text);
}
