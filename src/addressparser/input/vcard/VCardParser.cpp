/*
 * Collects the logical lines of a vCard text as one flat list of properties, then cuts that list
 * into cards and calendar blocks. parse() drives the line reader to its end and notes where blank
 * lines stood; groupCards() then works from the stored properties and those positions. A damaged
 * card costs only itself, while a missing END throws out of the grouping. New properties are
 * appended, and the list is copied for grouping, under the mutex.
 */
#include "VCardParser.h"

#include "UnfoldingLineReader.h"
#include "VCardFormatException.h"
#include "VCardPropertyNames.h"
#include "util/AppLogger.h"

#include <algorithm>

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("VCardParser"));
    return LOG;
}

// Name and value are both compared without regard to case, so "begin:vcard" opens a card too.
bool isBlockMarker(const VersitProperty& p, const char* name, const QString& value)
{
    return p.getName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0
        && p.getValue().compare(value, Qt::CaseInsensitive) == 0;
}
} // namespace

VCardParser::VCardParser(QIODevice& in, const QString& encodingName)
    : m_reader(std::make_unique<UnfoldingLineReader>(in, encodingName))
{
}

VCardParser::VCardParser(QIODevice& in) : m_reader(std::make_unique<UnfoldingLineReader>(in)) {}

// Defined here because the header only forward-declares UnfoldingLineReader, and the unique_ptr
// needs the complete type to delete it.
VCardParser::~VCardParser() = default;

void VCardParser::parse()
{
    try {
        while (m_reader->hasMore()) {
            const QString line = m_reader->readLine();
            // An empty line with hasMore() already false is just the end of the text and must not
            // count as a blank line.
            if (line.isEmpty()) {
                // Remembered by position: a blank line inside a card marks
                // that card as damaged; between cards it does no harm.
                if (m_reader->hasMore())
                    m_blankLinesBefore.append(m_properties.size());
                continue;
            }
            // Parsed before the lock is taken: a malformed line throws with the list unchanged,
            // and the mutex is held for the append only. A VCardFormatException is no IOException,
            // so it passes the handler below and reaches the caller.
            VersitProperty property = VersitProperty::parse(line);
            QMutexLocker lock(&m_propertiesMutex);
            m_properties.append(std::move(property));
        }
    } catch (const IOException& e) {
        log()->errorWithCause(QStringLiteral("vCard text could not be read"), e);
        QMutexLocker lock(&m_propertiesMutex);
        // What was read before the failure is dropped as well, so a half-read text never looks
        // like a complete one.
        m_properties.clear();
        m_blankLinesBefore.clear();
        m_cards.clear();
        m_calendars.clear();
        return;
    }
    groupCards();
}

void VCardParser::groupCards()
{
    // The results are rebuilt from nothing, so grouping a second time does not double the cards.
    m_cards = QList<VCard>();
    m_calendars = QList<VCard>();
    m_skippedCards = 0;
    QList<VersitProperty> properties;
    {
        QMutexLocker lock(&m_propertiesMutex);
        properties = m_properties;
    }
    const QString vcard = QStringLiteral("VCARD");
    const QString vcalendar = QStringLiteral("VCALENDAR");
    // Properties outside a block match neither marker and are passed over.
    for (qsizetype i = 0; i < properties.size(); ++i) {
        const VersitProperty& p = properties.at(i);
        if (isBlockMarker(p, "BEGIN", vcard)) {
            // This stands outside the try: without an END there is no place to go on from, so the
            // exception leaves groupCards().
            const qsizetype end = findEnd(i, properties, vcard);
            // The markers themselves are left out: with BEGIN at 0 and END at 4, mid(1, 3) takes
            // the properties 1 to 3. An END right after BEGIN gives an empty card, which
            // validateCard() rejects for its missing version.
            VCard card = properties.mid(i + 1, end - i - 1);
            // One bad card costs only itself: the others of the file stay.
            QString damage;
            if (hasBlankLineWithin(i, end)) {
                damage = QStringLiteral("a blank line inside the card");
            } else {
                try {
                    validateCard(card);
                } catch (const VCardFormatException& e) {
                    damage = e.message();
                }
            }
            // Null, not merely empty, marks a sound card: the text is assigned only when something
            // was found.
            if (damage.isNull()) {
                m_cards.append(card);
            } else {
                ++m_skippedCards;
                // Kept plus skipped cards, this one included, is the card's place in the text:
                // after two kept cards the first skipped one is number 3.
                log()->warn(QStringLiteral("vCard number %1 of the text skipped: %2").arg(m_cards.size() + m_skippedCards).arg(damage));
            }
            // Goes on behind the END, since the loop adds one; nothing within the block is looked
            // at again as a possible BEGIN.
            i = end;
        } else if (isBlockMarker(p, "BEGIN", vcalendar)) {
            const qsizetype end = findEnd(i, properties, vcalendar);
            m_calendars.append(properties.mid(i + 1, end - i - 1));
            i = end;
        }
    }
}

bool VCardParser::hasBlankLineWithin(qsizetype begin, qsizetype end) const
{
    // A blank line read when `count` properties were stored lies after
    // property count - 1 and before property count.
    // The positions are ascending: the first one past `begin` decides.
    const auto first = std::upper_bound(m_blankLinesBefore.cbegin(), m_blankLinesBefore.cend(), begin);
    // With BEGIN at 2 and END at 6, the counts 3 to 6 lie inside the card. A count of 2 is a blank
    // line before BEGIN, and 7 is one after END.
    return first != m_blankLinesBefore.cend() && *first <= end;
}

qsizetype VCardParser::findEnd(qsizetype start, const QList<VersitProperty>& properties, const QString& blockType)
{
    // The first END of the same type closes the block; a BEGIN on the way is not counted.
    for (qsizetype i = start + 1; i < properties.size(); ++i)
        if (isBlockMarker(properties.at(i), "END", blockType))
            return i;
    throw VCardFormatException(QStringLiteral("Object end token missing."));
}

QString VCardParser::findVersion(const VCard& card)
{
    // The first VERSION decides, and later ones are not looked at.
    for (const VersitProperty& p : card)
        if (p.getName().compare(QLatin1String("VERSION"), Qt::CaseInsensitive) == 0)
            return p.getValue();
    throw VCardFormatException(QStringLiteral("vCard invalid: the version property is mandatory."));
}

bool VCardParser::hasMandatoryProperties(const VCard& card, const QStringList& names)
{
    // Only the names are compared, not the values, and an empty list of names is always fulfilled.
    for (const QString& name : names) {
        bool found = false;
        for (const VersitProperty& p : card) {
            if (p.getName().compare(name, Qt::CaseInsensitive) == 0) {
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

void VCardParser::validateCard(const VCard& card)
{
    // The version comes first because it decides what is mandatory: 2.1 asks for N, 3.0 for N and
    // FN. Any other version, such as "4.0", throws, and groupCards() then skips the card.
    const QString version = findVersion(card);
    QStringList mandatory;
    if (version == QLatin1String("2.1"))
        mandatory = {VCardPropertyNames::of(VCardPropertyNames::N)};
    else if (version == QLatin1String("3.0"))
        mandatory = {VCardPropertyNames::of(VCardPropertyNames::N), VCardPropertyNames::of(VCardPropertyNames::FN)};
    else
        throw VCardFormatException(QStringLiteral("Factory cannot handle format version ") + version + QStringLiteral("."));
    if (!hasMandatoryProperties(card, mandatory))
        throw VCardFormatException(QStringLiteral("Mandatory tokens missing."));
}
