#pragma once

#include "VersitProperty.h"

#include <QIODevice>
#include <QList>
#include <QMutex>

#include <memory>

class UnfoldingLineReader;

/// The properties strictly between BEGIN:VCARD and its END:VCARD.
using VCard = QList<VersitProperty>;

/// Reads a whole vCard text into cards (checked for version and mandatory
/// properties) and calendar blocks (kept unchecked). A card that fails its
/// check, or holds a blank line, is skipped (logged and counted) and the
/// others are kept. A line without ":" or a block without its end ends the
/// parse with VCardFormatException and no card; an I/O failure while
/// reading is logged and yields no card.
class VCardParser {
public:
    /// Throws UnsupportedEncodingException for an unknown encoding name.
    VCardParser(QIODevice& in, const QString& encodingName);
    explicit VCardParser(QIODevice& in);
    ~VCardParser();

    void parse();
    QList<VCard> getCards() const { return m_cards; }
    QList<VCard> getCalendars() const { return m_calendars; }
    /// Cards of the last grouping left out as damaged.
    int getSkippedCards() const { return m_skippedCards; }

    void groupCards();
    static void validateCard(const VCard& card);
    static QString findVersion(const VCard& card);
    static bool hasMandatoryProperties(const VCard& card, const QStringList& names);
    /// The index of the END property that closes the block opened before start;
    /// throws VCardFormatException "Object end token missing." when there is none.
    static qsizetype findEnd(qsizetype start, const QList<VersitProperty>& properties, const QString& blockType);

private:
    bool hasBlankLineWithin(qsizetype begin, qsizetype end) const;

    std::unique_ptr<UnfoldingLineReader> m_reader;
    mutable QMutex m_propertiesMutex;
    QList<VersitProperty> m_properties;
    QList<VCard> m_cards;
    QList<VCard> m_calendars;
    /// For each blank line, the number of properties read before it.
    QList<qsizetype> m_blankLinesBefore;
    int m_skippedCards = 0;
};
