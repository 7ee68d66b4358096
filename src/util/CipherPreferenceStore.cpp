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
    return plain.toLatin1();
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
