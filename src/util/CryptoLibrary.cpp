/*
 * Gives the program one shared cipher object, keyed from the build key on first use, and wraps it
 * with Base64 and character sets. Text goes to UTF-16 bytes, through the cipher and into Base64;
 * decrypt walks back and ends in decodeCharset. One mutex guards the creation of the instance,
 * another inside the object keeps init, encrypt and decrypt apart.
 */
#include "CryptoLibrary.h"

#include "KarvexBuildKey.h"
#include "KvException.h"
#include "PbeCipher.h"

#include <QStringDecoder>

namespace {
std::mutex g_instanceMutex;
CryptoLibrary* g_instance = nullptr;

// False means an unknown name or, for UTF-16, a refusal by fromUtf16Bytes. The ASCII names decode
// as Latin-1, so bytes above 0x7F are kept rather than replaced.
bool decodeCharset(const QByteArray& bytes, const QString& name, QString& out)
{
    const QString n = name.toUpper();
    if (n == QLatin1String("UTF16") || n == QLatin1String("UTF-16"))
        return PbeCipher::fromUtf16Bytes(bytes, out);
    if (n == QLatin1String("8859_1") || n == QLatin1String("ISO-8859-1") || n == QLatin1String("ISO8859_1")
        || n == QLatin1String("LATIN1")) {
        out = QString::fromLatin1(bytes);
        return true;
    }
    if (n == QLatin1String("UTF8") || n == QLatin1String("UTF-8")) {
        out = QString::fromUtf8(bytes);
        return true;
    }
    if (n == QLatin1String("US-ASCII") || n == QLatin1String("ASCII")) {
        out = QString::fromLatin1(bytes);
        return true;
    }
    return false;
}
} // namespace

CryptoLibrary::CryptoLibrary() : m_charset(QStringLiteral("UTF16")) {}

CryptoLibrary::~CryptoLibrary()
{
    delete m_cipher;
}

CryptoLibrary* CryptoLibrary::getInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (g_instance)
        return g_instance;
    // Stored before keying: a failed set-up is reported to the first caller
    // only; later callers get the instance and its operations fail each time.
    g_instance = new CryptoLibrary();
    g_instance->init(QByteArray(karvex::buildkey::kPassPhrase), QByteArray(8, char(karvex::buildkey::kSaltByte)));
    return g_instance;
}

void CryptoLibrary::init(const QByteArray& passPhrase, const QByteArray& salt)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    delete m_cipher;
    m_cipher = new PbeCipher(passPhrase, salt, 20);
    // The invalid cipher stays in m_cipher, so later calls reach it and not their "not
    // initialised" branch.
    if (!m_cipher->isValid())
        throw SecurityException(QStringLiteral("Could not initialize CryptoLibrary: ") + m_cipher->initError());
}

QString CryptoLibrary::encrypt(const QByteArray& bytes)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    QByteArray out;
    QString error;
    if (!m_cipher)
        error = QStringLiteral("cipher not initialised");
    else if (m_cipher->encrypt(bytes, out, error))
        return QString::fromLatin1(PbeCipher::base64Encode(out));
    // Reached when there is no cipher or it failed; success has returned above.
    throw SecurityException(QStringLiteral("Could not encrypt: ") + error + QStringLiteral(" at CryptoLibrary.encrypt"));
}

QString CryptoLibrary::decrypt(const QString& text, const QString& charsetName)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    QString error;
    QByteArray cipherBytes;
    QByteArray plain;
    QString result;
    // Each test runs only if the ones before it passed, and a failed one leaves its reason in
    // error. An unknown charset name is thus noticed only after the deciphering, and error is then
    // just that name.
    if (!m_cipher)
        error = QStringLiteral("cipher not initialised");
    else if (text.isNull())
        error = QStringLiteral("null input");
    else if (!PbeCipher::base64Decode(text.toLatin1(), cipherBytes))
        error = QStringLiteral("Invalid Base64 text");
    else if (!m_cipher->decrypt(cipherBytes, plain, error))
        ; // error set
    else if (!decodeCharset(plain, charsetName, result))
        error = charsetName.isNull() ? QStringLiteral("null") : charsetName;
    else
        return result;
    throw SecurityException(QStringLiteral("Could not decrypt: ") + error);
}

QString CryptoLibrary::encryptText(const QString& text)
{
    // encrypt locks m_mutex again on the same thread, which is why the mutex is recursive.
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return encrypt(PbeCipher::utf16Bytes(text));
}

QString CryptoLibrary::decryptText(const QString& text)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return decrypt(text, m_charset);
}
