/*
 * Keeps the settings as one enciphered text and filters that text entry by entry when it is read
 * back. Saving renders the values as properties text, pads and enciphers it and writes the hex;
 * loading runs the steps backwards, drops the filler entry and replaces the stored values.
 * logicalLines splits the text, entryFault judges one entry, and readSettingsText decides whether
 * enough is left to count as settings. In memory-only mode save and load leave file and device
 * alone.
 */
#include "CipherPreferenceStore.h"

#include "AppLogger.h"
#include "CryptoLibrary.h"
#include "HexUtil.h"
#include "KvException.h"
#include "PropertiesReader.h"
#include "PropertiesWriter.h"

#include <QIODevice>
#include <QRandomGenerator>

void CipherPreferenceStore::logDroppedLines(const QString& file, const QStringList& dropped)
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("CipherPreferenceStore"));
    for (const QString& line : dropped)
        LOG->error(QStringLiteral("Dropped from the settings of ") + file + QStringLiteral(", ") + line);
}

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

// The entry is glued on without a line end, so settings must be empty or end with one; otherwise
// the filler would become part of the last value. Hex doubles the digits: 2000 bytes get 48
// digits, written as 96 characters after the key and '='.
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

// The CR LF pairs inside the Base64 text are turned to hex with the rest (0D0A), which is why the
// file has no line breaks.
QByteArray CipherPreferenceStore::encipherSettings(const QByteArray& settings)
{
    const QString base64 = CryptoLibrary::getInstance()->encrypt(appendFiller(settings));
    return base64.toLatin1().toHex().toUpper();
}

QByteArray CipherPreferenceStore::decipherFile(const QByteArray& fileContent)
{
    const QByteArray base64 = HexUtil::hexToBytes(QString::fromLatin1(fileContent));
    // Latin-1 maps each byte to one character and back, so the settings bytes pass through the
    // QString unchanged.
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

// One logical line of a properties text: its natural lines joined the way
// PropertiesReader joins them, and the number of its first natural line.
struct LogicalLine {
    QByteArray text;
    int lineNumber = 0;
    bool comment = false;
    // Covers every natural line joined into text, so one bad byte in a continuation spoils the
    // whole entry.
    bool allowedBytes = true;
};

// Splits as PropertiesReader does: line ends LF, CR or CR LF, leading blanks
// dropped, comments never continued, an odd run of trailing backslashes
// joining the next natural line.
QList<LogicalLine> logicalLines(const QByteArray& text)
{
    QList<LogicalLine> lines;
    const qsizetype n = text.size();
    qsizetype i = 0;
    int lineNumber = 1;
    // Leaves i behind the line end and counts CR LF as one, so lineNumber stays right for all
    // three kinds of line end.
    auto nextNatural = [&](QByteArray& natural) {
        const qsizetype begin = i;
        while (i < n && text[i] != '\n' && text[i] != '\r')
            ++i;
        natural = text.mid(begin, i - begin);
        if (i < n) {
            i += (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
            ++lineNumber;
        }
    };
    while (i < n) {
        while (i < n && isBlank(text[i]))
            ++i;
        if (i >= n)
            break;
        if (text[i] == '\n' || text[i] == '\r') {
            i += (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
            ++lineNumber;
            continue;
        }
        LogicalLine line;
        line.lineNumber = lineNumber;
        // Looked at only on the first natural line: a continuation that begins with '#' belongs to
        // the value.
        line.comment = text[i] == '#' || text[i] == '!';
        for (;;) {
            QByteArray natural;
            nextNatural(natural);
            for (const char c : std::as_const(natural))
                line.allowedBytes = line.allowedBytes && allowedByte(static_cast<unsigned char>(c));
            if (line.comment) {
                line.text = natural;
                break;
            }
            // Backslashes pair up as escaped ones, and only a leftover one continues the line: two
            // at the end are text, three are one pair plus a continuation.
            qsizetype backslashes = 0;
            for (qsizetype k = natural.size() - 1; k >= 0 && natural[k] == '\\'; --k)
                ++backslashes;
            if (backslashes % 2 == 0) {
                line.text += natural;
                break;
            }
            line.text += natural.left(natural.size() - 1);
            if (i >= n)
                break;
            while (i < n && isBlank(text[i]))
                ++i;
        }
        lines.append(line);
    }
    return lines;
}

// Whether an unescaped '=' or ':' follows the key (blanks may stand around
// it): the program writes "key=value", a hand-made file may write "key : value".
bool hasSeparator(const QByteArray& line)
{
    qsizetype p = 0;
    for (; p < line.size(); ++p) {
        const char c = line[p];
        if (c == '\\') {
            // Steps over the escaped character, so the '=' in a\=b does not count. A backslash at
            // the very end puts p past the size, which the later bounds tests allow for.
            ++p;
            continue;
        }
        if (c == '=' || c == ':' || isBlank(c))
            break;
    }
    while (p < line.size() && isBlank(line[p]))
        ++p;
    return p < line.size() && (line[p] == '=' || line[p] == ':');
}

// What is wrong with one entry line; a null text when it can be kept.
QString entryFault(const LogicalLine& line, QHash<QString, QString>& entry)
{
    if (!line.allowedBytes)
        return QStringLiteral("it holds characters no settings text holds");
    if (!hasSeparator(line.text))
        return QStringLiteral("it holds no key=value");
    try {
        // Parsing one entry at a time keeps a bad escape from costing the entries around it.
        entry = PropertiesReader::load(line.text);
    } catch (const std::exception&) {
        return QStringLiteral("it holds a broken \\u escape");
    }
    for (auto it = entry.constBegin(); it != entry.constEnd(); ++it) {
        // The filler entry is the file's own; the loader removes it later.
        if (it.key() == QLatin1String(PreferenceStore::kFillerKey))
            continue;
        const QString refusal = PreferenceStore::keyRefusal(it.key());
        if (!refusal.isNull())
            return refusal;
    }
    return QString();
}
} // namespace

CipherPreferenceStore::SettingsText CipherPreferenceStore::readSettingsText(const QByteArray& text)
{
    SettingsText result;
    int kept = 0;
    QString firstFault;
    for (const LogicalLine& line : logicalLines(text)) {
        QHash<QString, QString> entry;
        const QString fault = line.comment ? (line.allowedBytes ? QString() : QStringLiteral("it holds characters no settings text holds"))
                                           : entryFault(line, entry);
        if (fault.isNull()) {
            // Comments do not count as kept, though a refused comment counts as dropped. The
            // filler entry counts as kept.
            if (!line.comment)
                ++kept;
            // A key that occurs twice keeps the value of its later line.
            for (auto it = entry.constBegin(); it != entry.constEnd(); ++it)
                result.values.insert(it.key(), it.value());
            continue;
        }
        const QString described = QStringLiteral("line %1: %2").arg(line.lineNumber).arg(fault);
        if (firstFault.isNull())
            firstFault = described;
        result.dropped.append(described);
    }
    // One dropped and one kept passes, two dropped and one kept throws. An empty text has none of
    // either and gives no values.
    if (result.dropped.size() > kept)
        throw IOException(firstFault);
    return result;
}

bool CipherPreferenceStore::isPlausibleSettingsText(const QByteArray& text, QString* why)
{
    try {
        // The values are thrown away here; load parses the text a second time to get them.
        readSettingsText(text);
        return true;
    } catch (const KvException& e) {
        if (why)
            *why = e.message();
        return false;
    }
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
    // Throws before replaceValues is reached, so an unreadable file leaves the values in memory as
    // they are.
    SettingsText text = readSettingsText(decipherFile(content));
    logDroppedLines(fileName(), text.dropped);
    // Otherwise the filler would show up as a setting and be written again beside a fresh one on
    // the next save.
    text.values.remove(QLatin1String(kFillerKey));
    replaceValues(text.values);
}
