#include "WorldRuleBook.h"

#include "PropertiesLoader.h"
#include "RuleFileReader.h"
#include "util/AppLogger.h"
#include "util/HiddenTextDecoder.h"
#include "util/JavaString.h"
#include "util/KvException.h"
#include "util/XmlMemento.h"

#include <QFile>
#include <QResource>

#include <algorithm>

namespace {

AppLogger* logger()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("WorldRuleBook"));
    return LOG;
}

const QString kStored = QStringLiteral("orv2/addressparser/parser/res/ADR_WORLD.txt");
const QString kIndex = QStringLiteral("orv2/addressparser/parser/res/ADR_WORLD.iso");
const QString kLengths = QStringLiteral("orv2/addressparser/parser/res/ADR_WORLD.len");

/// The resource's bytes; where it lies uncompressed in the program, without
/// a copy.
QByteArray resourceBytes(const QString& name)
{
    const QResource resource(PropertiesLoader::resourcePath(name));
    if (!resource.isValid())
        return QByteArray();
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size()));
    return resource.uncompressedData();
}

/// Null when the line does not decode, or when it is not one whole line of
/// the file (a list of lengths that does not fit the file it came with).
QString decodeLine(const QByteArray& stored, std::pair<qsizetype, qsizetype> line)
{
    const qsizetype end = line.first + line.second;
    const bool whole = (line.first == 0 || stored.mid(line.first - 2, 2) == "\r\n") &&
                       (end == stored.size() || stored.mid(end, 2) == "\r\n");
    if (!whole)
        return QString();
    return HiddenTextDecoder::decode(QString::fromLatin1(stored.constData() + line.first, line.second));
}

/// Start and length of each stored line from the build's list of lengths;
/// empty unless they account for the stored file exactly.
std::vector<std::pair<qsizetype, qsizetype>> linesOfLengths(const QByteArray& lengths, qsizetype storedSize)
{
    std::vector<std::pair<qsizetype, qsizetype>> lines;
    qsizetype start = 0;
    for (const QByteArray& entry : lengths.split('\n')) {
        if (entry.isEmpty())
            continue;
        bool ok = false;
        const qsizetype length = entry.toLongLong(&ok);
        if (!ok || length < 0 || length > storedSize - start)
            return {};
        lines.emplace_back(start, length);
        start += length + 2;
    }
    if (start != storedSize)
        return {};
    return lines;
}

} // namespace

WorldRuleBook::WorldRuleBook(const QByteArray& stored, const QByteArray& index, const QByteArray& lengths)
    : m_stored(stored)
{
    std::vector<std::pair<qsizetype, qsizetype>> lines = linesOfLengths(lengths, m_stored.size());
    const bool scan = lines.empty();
    m_byLength = !scan;
    for (qsizetype start = 0; scan && start < m_stored.size();) {
        qsizetype end = m_stored.indexOf("\r\n", start);
        if (end < 0)
            end = m_stored.size();
        lines.emplace_back(start, end - start);
        start = end + 2;
    }
    QStringList kinds = QString::fromUtf8(index).split(QLatin1Char('\n'));
    if (!kinds.isEmpty() && kinds.last().isEmpty())
        kinds.removeLast();
    bool fits = !kinds.isEmpty() && lines.size() == size_t(kinds.size());
    for (qsizetype i = 0; fits && i < kinds.size(); ++i) {
        const QString& kind = kinds.at(i);
        if (kind == QLatin1String("D"))
            m_defLines.push_back(lines[size_t(i)]);
        else if (kind.startsWith(QLatin1String("R "))) {
            m_ruleLines.push_back(lines[size_t(i)]);
            m_countries.append(JavaString::trim(kind.mid(2)));
        } else
            fits = kind == QLatin1String("-");
    }
    if (fits) {
        for (qsizetype i = 0; i < m_countries.size(); ++i)
            m_rulesOf[m_countries.at(i)].push_back(i);
        m_rules.resize(m_ruleLines.size());
        m_decoded.resize(m_ruleLines.size(), false);
        m_byCountry = true;
        return;
    }
    m_defLines.clear();
    m_ruleLines.clear();
    m_countries.clear();
    if (!m_stored.isEmpty())
        logger()->warn(QStringLiteral("The world rules come without a fitting line list; they are read whole"));
    m_whole = RuleFileReader::parseRules(QString::fromUtf8(m_stored), RuleFileReader::Compile::OnFirstUse);
}

const WorldRuleBook& WorldRuleBook::shipped()
{
    // Read by steps until the process ends, also by abandoned ones.
    static const auto* book = new WorldRuleBook(resourceBytes(kStored), resourceBytes(kIndex), resourceBytes(kLengths));
    return *book;
}

void WorldRuleBook::decodeDefinitions() const
{
    if (m_haveDefinitions)
        return;
    m_haveDefinitions = true;
    // The macro lines as a document of their own, so a macro counts as it
    // would in the whole file (the first of a name, trimmed, not empty).
    QString document = QStringLiteral("<rules>");
    for (const auto& line : m_defLines) {
        const QString def = decodeLine(m_stored, line);
        if (def.isNull()) {
            logger()->error(QStringLiteral("A macro of the world rules cannot be decoded; rules using it match less"));
            continue;
        }
        document += def + QLatin1Char('\n');
    }
    document += QStringLiteral("</rules>");
    try {
        m_definitions = RuleFileReader::collectDefinitions(*XmlMemento::createReadRoot(document));
    } catch (const std::exception& e) {
        logger()->errorWithCause(QStringLiteral("The macros of the world rules cannot be read"), e);
    }
}

std::shared_ptr<const AddressRule> WorldRuleBook::ruleAt(qsizetype i) const
{
    if (m_decoded[size_t(i)])
        return m_rules[size_t(i)];
    m_decoded[size_t(i)] = true;
    decodeDefinitions();
    try {
        const QString element = decodeLine(m_stored, m_ruleLines[size_t(i)]);
        if (element.isNull())
            throw IllegalArgumentException(QStringLiteral("the line does not decode"));
        const std::shared_ptr<XmlMemento> re = XmlMemento::createReadRoot(element);
        m_rules[size_t(i)] = RuleFileReader::ruleFromElement(*re, m_definitions, RuleFileReader::Compile::OnFirstUse);
    } catch (const std::exception& e) {
        logger()->errorWithCause(QStringLiteral("World rule ") + QString::number(i + 1) +
                                     QStringLiteral(" cannot be read; it is left out"),
                                 e);
    }
    return m_rules[size_t(i)];
}

AddressRuleList WorldRuleBook::rulesFor(const QStringList& countries) const
{
    AddressRuleList out;
    if (!m_byCountry) {
        for (const auto& rule : m_whole) {
            if (rule->iso() == QLatin1String("G") || countries.contains(rule->iso()))
                out.push_back(rule);
        }
        return out;
    }
    std::vector<qsizetype> wanted;
    const auto add = [&](const QString& country) {
        const auto it = m_rulesOf.constFind(country);
        if (it != m_rulesOf.constEnd())
            wanted.insert(wanted.end(), it->begin(), it->end());
    };
    add(QStringLiteral("G"));
    for (qsizetype i = 0; i < countries.size(); ++i) {
        if (countries.at(i) != QLatin1String("G") && !countries.mid(0, i).contains(countries.at(i)))
            add(countries.at(i));
    }
    std::sort(wanted.begin(), wanted.end());
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const qsizetype i : wanted) {
        if (auto rule = ruleAt(i))
            out.push_back(std::move(rule));
    }
    return out;
}

AddressRuleList WorldRuleBook::all() const
{
    if (!m_byCountry)
        return m_whole;
    AddressRuleList out;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (qsizetype i = 0; i < m_countries.size(); ++i) {
        if (auto rule = ruleAt(i))
            out.push_back(std::move(rule));
    }
    return out;
}
