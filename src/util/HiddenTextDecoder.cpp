#include "HiddenTextDecoder.h"

#include "AppLogger.h"
#include "CryptoLibrary.h"
#include "HexUtil.h"
#include "KvException.h"

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("HiddenTextDecoder"));
    return LOG;
}
} // namespace

QString HiddenTextDecoder::decode(const QString& hidden)
{
    if (hidden.isNull())
        return QString();
    try {
        const QByteArray base64 = HexUtil::hexToBytes(hidden);
        return CryptoLibrary::getInstance()->decryptText(QString::fromLatin1(base64));
    } catch (const std::exception& e) {
        log()->errorWithCause(QStringLiteral("Cannot decode hidden literal"), e);
        return QString();
    }
}

QStringList HiddenTextDecoder::decodeLines(const QStringList& lines)
{
    QStringList out;
    out.reserve(lines.size());
    for (const QString& l : lines)
        out.append(decode(l));
    return out;
}

QString HiddenTextDecoder::encode(const QString& text)
{
    return QString::fromLatin1(CryptoLibrary::getInstance()->encryptText(text).toLatin1().toHex().toUpper());
}

QString HiddenTextDecoderVariant::encryptText(const QString& text)
{
    if (text.isNull())
        return QString();
    return CryptoLibrary::getInstance()->encryptText(text);
}

QString HiddenTextDecoderVariant::decryptText(const QString& text)
{
    if (text.isEmpty())
        return QString();
    return CryptoLibrary::getInstance()->decryptText(text);
}
