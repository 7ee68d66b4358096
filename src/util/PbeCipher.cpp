#include "PbeCipher.h"

#include "KarvexBuildKey.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <array>
#include <cstring>
#include <memory>
#include <mutex>

namespace {

QString opensslError(const char* what)
{
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0)
        return QString::fromLatin1(what);
    char buf[256];
    ERR_error_string_n(code, buf, sizeof buf);
    return QString::fromLatin1(what) + QStringLiteral(" (") + QString::fromLatin1(buf) + QLatin1Char(')');
}

// DES lives in the legacy provider of OpenSSL 3; loading it replaces the
// default provider's implicit activation, so both are loaded, once. The
// handles are kept for the process's lifetime (nothing unloads them).
OSSL_PROVIDER* g_providers[2] = {nullptr, nullptr};

void loadProviders()
{
    static std::once_flag once;
    std::call_once(once, [] {
        g_providers[0] = OSSL_PROVIDER_load(nullptr, "legacy");
        g_providers[1] = OSSL_PROVIDER_load(nullptr, "default");
    });
}

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

PbeCipher::PbeCipher(const QByteArray& passPhrase, const QByteArray& salt, int iterations)
{
    loadProviders();
    if (salt.size() != 8) {
        m_error = QStringLiteral("Salt must be 8 bytes long");
        return;
    }
    if (iterations < 1) {
        m_error = QStringLiteral("Iteration count must be positive");
        return;
    }
    // PBKDF1: T1 = MD5(P || S), Ti = MD5(Ti-1); key = T[0..8), IV = T[8..16).
    QByteArray t = passPhrase + salt;
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    for (int i = 0; i < iterations; ++i) {
        if (EVP_Digest(t.constData(), size_t(t.size()), md, &len, EVP_md5(), nullptr) != 1 || len != 16) {
            m_error = opensslError("MD5 digest not available");
            return;
        }
        t = QByteArray(reinterpret_cast<const char*>(md), int(len));
    }
    m_key = t.left(8);
    m_iv = t.mid(8, 8);
    m_cipher = EVP_CIPHER_fetch(nullptr, "DES-CBC", nullptr);
    if (!m_cipher)
        m_error = opensslError("DES-CBC not available");
}

PbeCipher::~PbeCipher()
{
    EVP_CIPHER_free(static_cast<EVP_CIPHER*>(m_cipher));
}

static bool runCipher(void* cipher, const QByteArray& key, const QByteArray& iv, bool encrypt,
                      const QByteArray& in, QByteArray& out, QString& error)
{
    std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) {
        error = opensslError("Cannot create cipher context");
        return false;
    }
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.constData());
    if (EVP_CipherInit_ex2(ctx.get(), static_cast<EVP_CIPHER*>(cipher), k, v, encrypt ? 1 : 0, nullptr) != 1) {
        error = opensslError("Cannot initialise cipher");
        return false;
    }
    if (!encrypt && (in.isEmpty() || in.size() % 8 != 0)) {
        error = QStringLiteral("Input length must be multiple of 8 when decrypting with padded cipher");
        return false;
    }
    QByteArray buf(in.size() + 16, Qt::Uninitialized);
    int n1 = 0, n2 = 0;
    auto* o = reinterpret_cast<unsigned char*>(buf.data());
    if (EVP_CipherUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(in.constData()), int(in.size())) != 1) {
        error = opensslError("Cipher update failed");
        return false;
    }
    if (EVP_CipherFinal_ex(ctx.get(), o + n1, &n2) != 1) {
        error = encrypt ? opensslError("Cipher final failed") : opensslError("Given final block not properly padded");
        return false;
    }
    buf.resize(n1 + n2);
    out = buf;
    return true;
}

bool PbeCipher::encrypt(const QByteArray& plain, QByteArray& out, QString& error) const
{
    if (!isValid()) {
        error = m_error;
        return false;
    }
    return runCipher(m_cipher, m_key, m_iv, true, plain, out, error);
}

bool PbeCipher::decrypt(const QByteArray& cipherText, QByteArray& out, QString& error) const
{
    if (!isValid()) {
        error = m_error;
        return false;
    }
    return runCipher(m_cipher, m_key, m_iv, false, cipherText, out, error);
}

const PbeCipher& PbeCipher::buildDefault()
{
    static const PbeCipher instance(QByteArray(karvex::buildkey::kPassPhrase),
                                    QByteArray(8, char(karvex::buildkey::kSaltByte)));
    return instance;
}

QByteArray PbeCipher::utf16Bytes(const QString& text)
{
    QByteArray out;
    out.reserve(2 + 2 * text.size());
    out.append(char(0xFE));
    out.append(char(0xFF));
    for (QChar c : text) {
        out.append(char(c.unicode() >> 8));
        out.append(char(c.unicode() & 0xFF));
    }
    return out;
}

bool PbeCipher::fromUtf16Bytes(const QByteArray& bytes, QString& out)
{
    qsizetype i = 0;
    bool little = false;
    if (bytes.size() >= 2) {
        const auto b0 = uchar(bytes[0]), b1 = uchar(bytes[1]);
        if (b0 == 0xFE && b1 == 0xFF) {
            i = 2;
        } else if (b0 == 0xFF && b1 == 0xFE) {
            i = 2;
            little = true;
        }
    }
    if ((bytes.size() - i) % 2 != 0)
        return false;
    QString s;
    s.reserve((bytes.size() - i) / 2);
    for (; i + 1 < bytes.size(); i += 2) {
        const auto hi = uchar(bytes[little ? i + 1 : i]);
        const auto lo = uchar(bytes[little ? i : i + 1]);
        s.append(QChar(char16_t((hi << 8) | lo)));
    }
    out = s.isNull() ? QString(QLatin1String("")) : s;
    return true;
}

QByteArray PbeCipher::base64Encode(const QByteArray& bytes)
{
    const QByteArray flat = bytes.toBase64();
    QByteArray out;
    out.reserve(flat.size() + (flat.size() / 76 + 1) * 2);
    for (qsizetype i = 0; i < flat.size(); i += 76) {
        out.append(flat.mid(i, 76));
        out.append("\r\n");
    }
    return out;
}

bool PbeCipher::base64Decode(const QByteArray& text, QByteArray& out)
{
    // The value of each byte of the alphabet, -1 for the others ("="
    // included); hidden literals run to megabytes, so the text is read once,
    // by table, into buffers of their final size.
    static const std::array<qint8, 256> values = [] {
        std::array<qint8, 256> table{};
        table.fill(-1);
        qint8 v = 0;
        for (const char* c = kAlphabet; *c; ++c)
            table[static_cast<unsigned char>(*c)] = v++;
        return table;
    }();
    QByteArray clean(text.size(), Qt::Uninitialized);
    char* kept = clean.data();
    for (char c : text) {
        if (c == '\r' || c == '\n')
            continue;
        if (values[static_cast<unsigned char>(c)] < 0 && c != '=')
            return false;
        *kept++ = c;
    }
    clean.truncate(kept - clean.constData());
    if (clean.size() % 4 != 0)
        return false;
    const auto pad = clean.indexOf('=');
    if (pad >= 0 && (pad < clean.size() - 2 || (pad == clean.size() - 2 && clean.back() != '=')))
        return false;
    // Past the checks every byte before the padding is of the alphabet.
    const qsizetype digits = pad >= 0 ? pad : clean.size();
    QByteArray decoded(digits * 3 / 4, Qt::Uninitialized);
    const auto* in = reinterpret_cast<const unsigned char*>(clean.constData());
    char* o = decoded.data();
    quint32 bits = 0;
    int count = 0;
    for (qsizetype i = 0; i < digits; ++i) {
        bits = (bits << 6) | quint32(values[in[i]]);
        if (++count == 4) {
            *o++ = char(bits >> 16);
            *o++ = char(bits >> 8);
            *o++ = char(bits);
            bits = 0;
            count = 0;
        }
    }
    // A last group of two or three digits holds one or two bytes.
    if (count == 2) {
        *o++ = char(bits >> 4);
    } else if (count == 3) {
        *o++ = char(bits >> 10);
        *o++ = char(bits >> 2);
    } else if (count == 1) {
        return false;
    }
    out = decoded;
    return true;
}

bool PbeCipher::hiddenLiteral(const QString& text, QByteArray& out, QString& error) const
{
    QByteArray cipherText;
    if (!encrypt(utf16Bytes(text), cipherText, error))
        return false;
    out = base64Encode(cipherText).toHex().toUpper();
    return true;
}
