/*
 * Turns bytes into Base64 text and back through one shared alphabet, whose reverse table is built
 * on first use. Encoding works out the exact output length first and checks it at the end.
 * Decoding runs over the input twice: once to size the result, once to hand groups of four to
 * decodeQuad, which writes into that presized buffer.
 */
#include "Base64.h"

#include "KvException.h"

#include <array>

namespace {
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const std::array<quint8, 256>& decodeTable()
{
    static const auto table = [] {
        std::array<quint8, 256> t;
        // 255 marks a byte outside the alphabet, whose values end at 63. '=' reads as 255 too, so
        // decodeQuad tests for it separately.
        t.fill(255);
        for (int i = 0; i < 64; ++i)
            t[uchar(kAlphabet[i])] = quint8(i);
        return t;
    }();
    return table;
}
} // namespace

namespace Base64 {

QByteArray encode(const QByteArray& bytes)
{
    const qsizetype len = bytes.size();
    // Four characters per started group of three bytes plus CR LF per started 48 bytes: 50 bytes
    // give 4 * 17 + 2 * 2 = 72. Empty input has no started line, hence the extra 2.
    const qsizetype expected = 4 * ((len + 2) / 3) + 2 * ((len + 47) / 48) + (len == 0 ? 2 : 0);
    QByteArray out;
    out.reserve(expected);
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    qsizetype i = 0;
    for (; i + 3 <= len; i += 3) {
        out.append(kAlphabet[b[i] >> 2]);
        out.append(kAlphabet[((b[i] & 3) << 4) | (b[i + 1] >> 4)]);
        out.append(kAlphabet[((b[i + 1] & 15) << 2) | (b[i + 2] >> 6)]);
        out.append(kAlphabet[b[i + 2] & 63]);
        if ((i + 3) % 48 == 0)
            out.append("\r\n");
    }
    if (len - i == 1) {
        out.append(kAlphabet[b[i] >> 2]);
        out.append(kAlphabet[(b[i] & 3) << 4]);
        out.append("==");
    } else if (len - i == 2) {
        out.append(kAlphabet[b[i] >> 2]);
        out.append(kAlphabet[((b[i] & 3) << 4) | (b[i + 1] >> 4)]);
        out.append(kAlphabet[(b[i + 1] & 15) << 2]);
        out.append('=');
    }
    // At a multiple of 48 the loop has already ended the line; a second CR LF would add an empty
    // one.
    if (len == 0 || len % 48 != 0)
        out.append("\r\n");
    if (out.size() != expected)
        throw IllegalStateException(QStringLiteral("Bug in Base64: incorrect length calculated for base64 output"));
    return out;
}

int decodeQuad(char c0, char c1, char c2, char c3, int position, QByteArray& out)
{
    const auto& t = decodeTable();
    const quint8 s0 = t[uchar(c0)], s1 = t[uchar(c1)], s2 = t[uchar(c2)], s3 = t[uchar(c3)];
    const bool valid = s0 != 255 && s1 != 255 && (s2 != 255 || c2 == '=') && (s3 != 255 || c3 == '=');
    if (!valid)
        throw IllegalArgumentException(QStringLiteral("Invalid character [%1, %2, %3, %4]")
                                           .arg(int(uchar(c0))).arg(int(uchar(c1)))
                                           .arg(int(uchar(c2))).arg(int(uchar(c3))));
    auto put = [&](int at, int value) {
        if (at >= out.size())
            throw IllegalArgumentException(QStringLiteral("Invalid Base64: padding inside the text"));
        out[at] = char(value & 0xFF);
    };
    // The mask in put drops bits that went into the byte before: for "TWE=" the second value is
    // (22 << 4) | 1 = 353, stored as 97.
    put(position, (s0 << 2) | (s1 >> 4));
    if (c2 == '=')
        return 1;
    put(position + 1, (s1 << 4) | (s2 >> 2));
    if (c3 == '=')
        return 2;
    put(position + 2, (s2 << 6) | s3);
    return 3;
}

QByteArray decode(const QByteArray& bytes)
{
    qsizetype significant = 0, pads = 0;
    for (char c : bytes) {
        const uchar u = uchar(c);
        if (u >= 0x21 && u <= 0x7F) {
            ++significant;
            if (c == '=')
                ++pads;
        }
    }
    if (significant % 4 != 0)
        throw IllegalArgumentException(QStringLiteral("Length not a multiple of 4"));
    // "TWE=" gives 4 / 4 * 3 - 1 = 2. Pads alone can make it negative: "====" gives -1, and
    // decodeQuad then refuses the group.
    const qsizetype size = significant / 4 * 3 - pads;
    QByteArray out(size < 0 ? 0 : size, '\0');
    char group[4];
    int filled = 0;
    int position = 0;
    for (char c : bytes) {
        const uchar u = uchar(c);
        if (u < 0x21 || u > 0x7F)
            continue;
        group[filled++] = c;
        if (filled == 4) {
            position += decodeQuad(group[0], group[1], group[2], group[3], position, out);
            filled = 0;
        }
    }
    // Catches a lone '=' in the third place: "AA=A" counts one pad, so two bytes are expected, but
    // decodeQuad writes one.
    if (position != out.size())
        throw IllegalArgumentException(QStringLiteral("Invalid Base64: padding inside the text"));
    return out;
}

} // namespace Base64
