#include "CipherPreferenceStore.h"

#include "CryptoLibrary.h"
#include "HexUtil.h"
#include "KvException.h"
#include "PropertiesReader.h"
#include "PropertiesWriter.h"

#include <QIODevice>
#include <QRandomGenerator>

CipherPreferenceStore::CipherPreferenceStore(const QString& fileName, bool memoryOnly)
    : PreferenceStore(fileName), m_memoryOnly(memoryOnly)
{
}

void CipherPreferenceStore::save()
{
    if (m_memoryOnly) {
        setDirty(false);
        return;
    }
    PreferenceStore::save();
}

void CipherPreferenceStore::load()
{
    if (m_memoryOnly) {
        replaceValues({});
        return;
    }
    PreferenceStore::load();
}

QByteArray CipherPreferenceStore::appendFiller(const QByteArray& settings)
{
    if (settings.size() >= 2048)
        return settings;
    // Pads short files so that their length says little about their content.
    QByteArray digits(2048 - settings.size(), Qt::Uninitialized);
    for (char& d : digits)
        d = char('0' + QRandomGenerator::global()->bounded(10));
    return settings + QByteArray(kFillerKey) + '=' + digits.toHex().toUpper();
}

QByteArray CipherPreferenceStore::encipherSettings(const QByteArray& settings)
{
    const QString base64 = CryptoLibrary::getInstance()->encrypt(appendFiller(settings));
    return base64.toLatin1().toHex().toUpper();
}

QByteArray CipherPreferenceStore::decipherFile(const QByteArray& fileContent)
{
    const QByteArray base64 = HexUtil::hexToBytes(QString::fromLatin1(fileContent));
    const QString plain = CryptoLibrary::getInstance()->decrypt(QString::fromLatin1(base64), QStringLiteral("8859_1"));
    const QByteArray settings = plain.toLatin1();
    QString why;
    if (!isPlausibleSettingsText(settings, &why))
        throw IOException(QStringLiteral("The deciphered text is no settings text: ") + why);
    return settings;
}

namespace {
bool allowedByte(unsigned char c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == '\f' || (c >= 0x20 && c <= 0x7E) || c >= 0xA0;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\f';
}

bool fail(QString* why, const QString& text)
{
    if (why)
        *why = text;
    return false;
}
} // namespace

bool CipherPreferenceStore::isPlausibleSettingsText(const QByteArray& text, QString* why)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!allowedByte(static_cast<unsigned char>(text[i])))
            return fail(why, QStringLiteral("character 0x%1 at %2")
                                 .arg(static_cast<unsigned char>(text[i]), 2, 16, QLatin1Char('0'))
                                 .arg(i));
    bool continued = false;
    int lineNumber = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        const QByteArray line = text.mid(start, end - start);
        start = end + 1;
        if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
        ++lineNumber;

        qsizetype p = 0;
        while (p < line.size() && isBlank(line[p]))
            ++p;
        const bool wasContinued = continued;
        qsizetype backslashes = 0;
        for (qsizetype b = line.size() - 1; b >= p && line[b] == '\\'; --b)
            ++backslashes;
        const bool comment = !wasContinued && p < line.size() && (line[p] == '#' || line[p] == '!');
        continued = !comment && p < line.size() && backslashes % 2 == 1;
        if (wasContinued || comment || p == line.size())
            continue;

        // The key runs to the first unescaped '=', ':' or blank.
        qsizetype keyLength = 0;
        bool separated = false;
        for (; p < line.size(); ++p) {
            const char c = line[p];
            if (c == '\\') {
                ++p;
                ++keyLength;
                continue;
            }
            if (c == '=' || c == ':' || isBlank(c))
                break;
            ++keyLength;
        }
        // The program writes "key=value"; a hand-made file may put blanks
        // around the '=' or use ':'.
        while (p < line.size() && isBlank(line[p]))
            ++p;
        separated = p < line.size() && (line[p] == '=' || line[p] == ':');
        if (!separated && !continued)
            return fail(why, QStringLiteral("line %1 holds no key=value").arg(lineNumber));
        if (keyLength > kMaxKeyLength)
            return fail(why, QStringLiteral("the key of line %1 is too long").arg(lineNumber));
    }
    return true;
}

void CipherPreferenceStore::save(QIODevice& out, const QString& header)
{
    const QByteArray settings = PropertiesWriter::write(valuesSnapshot(), header);
    setDirty(false);
    if (m_memoryOnly)
        return;
    const QByteArray content = encipherSettings(settings);
    if (out.write(content) != content.size())
        throw IOException(QStringLiteral("Cannot write preferences: ") + out.errorString());
}

void CipherPreferenceStore::load(QIODevice& in)
{
    if (m_memoryOnly) {
        replaceValues({});
        return;
    }
    const QByteArray content = in.readAll();
    in.close();
    QHash<QString, QString> values = PropertiesReader::load(decipherFile(content));
    values.remove(QLatin1String(kFillerKey));
    replaceValues(values);
}
