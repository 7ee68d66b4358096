#include "VCardReader.h"

#include "VCardFormatException.h"
#include "VCardTokenRegistry.h"
#include "addressparser/model/AddressVO.h"
#include "util/AppLogger.h"

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("VCardReader"));
    return LOG;
}
} // namespace

QList<VCard> VCardReader::readCards(QIODevice& in) const
{
    std::unique_ptr<VCardParser> parser;
    try {
        parser = m_encoding.isNull() ? std::make_unique<VCardParser>(in) : std::make_unique<VCardParser>(in, m_encoding);
    } catch (const UnsupportedEncodingException&) {
        throw VCardFormatException(QStringLiteral("Encoding ") + m_encoding + QStringLiteral("not supported."));
    }
    parser->parse();
    return parser->getCards();
}

void VCardReader::applyProperty(const VersitProperty& property, AddressVO& record)
{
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
    return record;
}

std::vector<std::unique_ptr<AddressVO>> VCardReader::readRecords(QIODevice& in) const
{
    std::vector<std::unique_ptr<AddressVO>> records;
    try {
        const QList<VCard> cards = readCards(in);
        for (const VCard& card : cards)
            records.push_back(convertCard(&card));
    } catch (const KvException& e) {
        log()->errorWithCause(QStringLiteral("vCard records could not be read"), e);
    } catch (const std::exception& e) {
        log()->errorWithCause(QStringLiteral("vCard records could not be read"), e);
    }
    return records;
}
