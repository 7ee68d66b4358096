#include "HexUtil.h"

#include "KvException.h"

#include <array>

namespace HexUtil {

QByteArray hexToBytes(const QString& text)
{
    const qsizetype n = text.size() / 2;
    QByteArray out(n, Qt::Uninitialized);
    const QChar* in = text.constData();
    // Hidden literals run to megabytes: the pairs are read in place.
    auto digit = [](QChar c) {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9') return int(u - '0');
        if (u >= 'a' && u <= 'f') return int(u - 'a' + 10);
        if (u >= 'A' && u <= 'F') return int(u - 'A' + 10);
        return -1;
    };
    char* bytes = out.data();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar high = in[2 * i];
        const QChar low = in[2 * i + 1];
        const int d0 = digit(high), d1 = digit(low);
        int value = 0;
        // Each pair is a signed number, so "-1" stands for 0xFF.
        if (d0 >= 0 && d1 >= 0)
            value = d0 * 16 + d1;
        else if ((high == QLatin1Char('-') || high == QLatin1Char('+')) && d1 >= 0)
            value = high == QLatin1Char('-') ? -d1 : d1;
        else
            throw IllegalArgumentException(QStringLiteral("For input string: \"") + text.mid(2 * i, 2) +
                                           QStringLiteral("\""));
        bytes[i] = char(value & 0xFF);
    }
    return out;
}

QString bytesToHex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

qint64 crc32(const QByteArray& bytes)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (char ch : bytes)
        crc = table[(crc ^ uchar(ch)) & 0xFF] ^ (crc >> 8);
    return qint64(crc ^ 0xFFFFFFFFu);
}

} // namespace HexUtil
