/*
 * Leads vCard bytes through the parser and turns each card into a contact record. readCards() lets
 * format failures through to its caller, while readRecords() logs them and returns what it has.
 * Every converted card has its properties applied first and its bounds checked last.
 */
#include "VCardReader.h"

#include "VCardFormatException.h"
#include "VCardTokenRegistry.h"
#include "addressparser/model/AddressVO.h"
#include "addressparser/parser/FieldPlausibility.h"
#include "util/AppLogger.h"

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("VCardReader"));
    return LOG;
}
} // namespace

QList<VCard> VCardReader::readCards(QIODevice& in, int* skipped) const
{
    std::unique_ptr<VCardParser> parser;
    // Only the construction is guarded, as that is where an unknown name shows. The exception is
    // an IOException by type, so it is changed into the format failure that callers of readCards()
    // expect.
    try {
        parser = m_encoding.isNull() ? std::make_unique<VCardParser>(in) : std::make_unique<VCardParser>(in, m_encoding);
    } catch (const UnsupportedEncodingException&) {
        throw VCardFormatException(QStringLiteral("Encoding ") + m_encoding + QStringLiteral("not supported."));
    }
    parser->parse();
    // Valid only after parse(); if that throws, the caller's variable keeps its old value.
    if (skipped)
        *skipped = parser->getSkippedCards();
    return parser->getCards();
}

void VCardReader::applyPlausibility(AddressVO& record)
{
    // A card is as much outside input as a pasted text: it gets the bounds a
    // parsed record gets, and no field longer than any parse could fill.
    FieldPlausibility::apply(record);
    for (const QString& id : AddressVO::fieldIds()) {
        // Exactly 4000 characters still pass; a longer value is emptied as a whole, not shortened.
        if (record.getField(id).size() > MAX_FIELD_LENGTH) {
            log()->info(QStringLiteral("A vCard value longer than %1 characters was left out (%2)").arg(MAX_FIELD_LENGTH).arg(id));
            record.setField(QString(), id);
        }
    }
}

void VCardReader::applyProperty(const VersitProperty& property, AddressVO& record)
{
    // A property name without a handler yields null here and is passed over.
    if (const VCardPropertyHandler* handler = VCardTokenRegistry::getInstance().getHandler(property.getName()))
        handler->handle(property, record);
}

std::unique_ptr<AddressVO> VCardReader::convertCard(const VCard* card)
{
    auto record = std::make_unique<AddressVO>();
    if (card)
        for (const VersitProperty& property : *card)
            applyProperty(property, *record);
    record->setSuppressionFlag(true);
    // Comes last, so that the bounds judge the finished values, such as a last name put together
    // from several parts.
    applyPlausibility(*record);
    return record;
}

std::vector<std::unique_ptr<AddressVO>> VCardReader::readRecords(QIODevice& in, int* skipped) const
{
    // Declared outside the try, so records converted before a failure are still returned.
    std::vector<std::unique_ptr<AddressVO>> records;
    try {
        const QList<VCard> cards = readCards(in, skipped);
        for (const VCard& card : cards)
            records.push_back(convertCard(&card));
    } catch (const KvException& e) {
        log()->errorWithCause(QStringLiteral("vCard records could not be read"), e);
    } catch (const std::exception& e) {
        log()->errorWithCause(QStringLiteral("vCard records could not be read"), e);
    }
    return records;
}
