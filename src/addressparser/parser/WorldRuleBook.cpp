/*
 * Splits the stored rule file into lines, pairs each line with its entry in the index and decodes
 * a rule's line only when a query needs it. The constructor fills the tables of lines, countries
 * and gates, which stay fixed from then on, while the const queries fill mutable caches under
 * m_mutex. When the index and the lines do not agree, the whole document is parsed at once and the
 * queries filter that list instead.
 */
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
    // The array only points at the resource's memory, so it must not be used after the resource is
    // unregistered.
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size()));
    return resource.uncompressedData();
}

/// Null when the line does not decode, or when it is not one whole line of
/// the file (a list of lengths that does not fit the file it came with).
QString decodeLine(const QByteArray& stored, std::pair<qsizetype, qsizetype> line)
{
    const qsizetype end = line.first + line.second;
    // The span must touch the file's start or follow a CR LF, and must touch the file's end or
    // precede one. A wrong length is thus refused here instead of a fragment being decoded.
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
        // The length is compared with the room that is left, not added to start first, so a huge
        // number in the list cannot overflow the sum.
        if (!ok || length < 0 || length > storedSize - start)
            return {};
        lines.emplace_back(start, length);
        // The two extra bytes are the CR LF after the line: lengths 10 and 20 give lines starting
        // at 0 and 12.
        start += length + 2;
    }
    if (start != storedSize)
        return {};
    return lines;
}

} // namespace

WorldRuleBook::WorldRuleBook(const QByteArray& stored, const QByteArray& index, const QByteArray& lengths)
    : m_stored(stored), m_index(index)
{
    std::vector<std::pair<qsizetype, qsizetype>> lines = linesOfLengths(lengths, m_stored.size());
    const bool scan = lines.empty();
    m_byLength = !scan;
    // Runs only without usable lengths. A file that ends in CR LF yields no empty last line,
    // because start then equals the size and the loop ends.
    for (qsizetype start = 0; scan && start < m_stored.size();) {
        qsizetype end = m_stored.indexOf("\r\n", start);
        if (end < 0)
            end = m_stored.size();
        lines.emplace_back(start, end - start);
        start = end + 2;
    }
    // The list's lines as spans of its bytes: a rule's hidden gate is read
    // where it lies when first needed, not copied.
    std::vector<std::pair<qsizetype, qsizetype>> kinds;
    for (qsizetype start = 0; start < m_index.size();) {
        qsizetype end = m_index.indexOf('\n', start);
        if (end < 0)
            end = m_index.size();
        kinds.emplace_back(start, end - start);
        start = end + 1;
    }
    // Lines and index entries are paired by position alone, so a differing count makes the whole
    // index unusable.
    bool fits = !kinds.empty() && lines.size() == kinds.size();
    // An entry of no known kind, a blank one included, clears fits and ends the loop; what the
    // tables hold by then is dropped further down.
    for (size_t i = 0; fits && i < kinds.size(); ++i) {
        const QByteArrayView kind = QByteArrayView(m_index).sliced(kinds[i].first, kinds[i].second).trimmed();
        if (kind == "D")
            m_defLines.push_back(lines[i]);
        else if (kind.startsWith("R ")) {
            // "R ISO", or "R ISO GATE" with the rule's gate hidden
            m_ruleLines.push_back(lines[i]);
            const QByteArrayView rest = kind.sliced(2).trimmed();
            // For "R CH abc" the rest is "CH abc": the blank at 2 splits it into the country "CH"
            // and the hidden gate "abc". Without a blank the whole rest is the country.
            const qsizetype space = rest.indexOf(' ');
            m_countries.append(QString::fromUtf8(space < 0 ? rest : rest.first(space)));
            const QByteArrayView gate = space < 0 ? QByteArrayView() : rest.sliced(space + 1).trimmed();
            // Stored as an offset into m_index, with length 0 for no gate. Each rule adds one
            // entry to m_ruleLines, m_countries and m_gateSpans, so the same number i finds it in
            // all three.
            m_gateSpans.emplace_back(gate.isEmpty() ? 0 : gate.data() - m_index.constData(), gate.size());
        } else
            fits = kind == "-";
    }
    if (fits) {
        for (qsizetype i = 0; i < m_countries.size(); ++i)
            m_rulesOf[m_countries.at(i)].push_back(i);
        // The caches get their full size here, since ruleAt() and gateAt() index them without
        // growing them.
        m_rules.resize(m_ruleLines.size());
        m_decoded.resize(m_ruleLines.size(), false);
        m_gateOf.resize(m_ruleLines.size());
        m_gateKnown.resize(m_ruleLines.size(), false);
        m_byCountry = true;
        return;
    }
    // Entries read before the mismatch showed must not survive. m_byCountry stays false, which
    // sends the queries to m_whole.
    m_defLines.clear();
    m_ruleLines.clear();
    m_countries.clear();
    m_gateSpans.clear();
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
    // Set before the work, so that a failure is logged once and not repeated for each further
    // rule.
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
    // If the joined document cannot be read, m_definitions stays empty and the rules are still
    // built, just without macros.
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
    // Marked before the attempt: a rule that fails keeps its null entry and is neither tried nor
    // logged again.
    m_decoded[size_t(i)] = true;
    // The macros have to be there first, because ruleFromElement() takes them when it builds the
    // rule.
    decodeDefinitions();
    try {
        const QString element = decodeLine(m_stored, m_ruleLines[size_t(i)]);
        if (element.isNull())
            throw IllegalArgumentException(QStringLiteral("the line does not decode"));
        const std::shared_ptr<XmlMemento> re = XmlMemento::createReadRoot(element);
        m_rules[size_t(i)] = RuleFileReader::ruleFromElement(*re, m_definitions, RuleFileReader::Compile::OnFirstUse);
    } catch (const std::exception& e) {
        // The logged number counts rules from 1. Macro lines and "-" lines are not counted, so it
        // is not the line number in the file.
        logger()->errorWithCause(QStringLiteral("World rule ") + QString::number(i + 1) +
                                     QStringLiteral(" cannot be read; it is left out"),
                                 e);
    }
    return m_rules[size_t(i)];
}

std::shared_ptr<const Regex> WorldRuleBook::gateAt(qsizetype i) const
{
    const auto [start, length] = m_gateSpans[size_t(i)];
    if (length == 0)
        return nullptr;
    if (m_gateKnown[size_t(i)])
        return m_gateOf[size_t(i)];
    // The key refers to the bytes of m_index without copying them, and m_gates keeps it after the
    // insert below. The buffer of m_index must therefore stay unchanged for as long as the book
    // lives.
    const QByteArray hidden = QByteArray::fromRawData(m_index.constData() + start, length);
    // Rules with the same hidden gate share one Regex object. rulesFor() relies on this when it
    // recognises a gate by its address.
    const auto it = m_gates.constFind(hidden);
    if (it != m_gates.constEnd()) {
        m_gateOf[size_t(i)] = it.value();
        m_gateKnown[size_t(i)] = true;
        return it.value();
    }
    std::shared_ptr<const Regex> gate;
    const QString text = HiddenTextDecoder::decode(QString::fromLatin1(hidden));
    if (!text.isEmpty()) {
        try {
            // compiled as the reader compiles every rule
            gate = Regex::compile(text, Regex::IgnoreCase | Regex::MultiLine);
        } catch (const std::exception& e) {
            logger()->errorWithCause(QStringLiteral("The gate of world rule ") + QString::number(i + 1) +
                                         QStringLiteral(" does not compile; the rule is always decoded"),
                                     e);
        }
    }
    // A gate that did not decode or compile is stored as null too, so it is not tried again for
    // this or another rule with the same text.
    m_gates.insert(hidden, gate);
    m_gateOf[size_t(i)] = gate;
    m_gateKnown[size_t(i)] = true;
    return gate;
}

std::vector<qsizetype> WorldRuleBook::wantedRules(const QStringList& countries) const
{
    std::vector<qsizetype> wanted;
    const auto add = [&](const QString& country) {
        const auto it = m_rulesOf.constFind(country);
        if (it != m_rulesOf.constEnd())
            wanted.insert(wanted.end(), it->begin(), it->end());
    };
    add(QStringLiteral("G"));
    for (qsizetype i = 0; i < countries.size(); ++i) {
        // "G" has been added already and a repeated country is skipped, so {"DE", "G", "DE"} gives
        // the rules of "G" and "DE" once each.
        if (countries.at(i) != QLatin1String("G") && !countries.mid(0, i).contains(countries.at(i)))
            add(countries.at(i));
    }
    // The numbers were gathered country by country; sorting brings back the order of the file.
    // With "G" at 0 and 4 and "DE" at 2, the list 0, 4, 2 becomes 0, 2, 4.
    std::sort(wanted.begin(), wanted.end());
    return wanted;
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
    const std::vector<qsizetype> wanted = wantedRules(countries);
    // ruleAt() writes to the caches, so the lock is held for the whole loop, decoding included.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const qsizetype i : wanted) {
        if (auto rule = ruleAt(i))
            out.push_back(std::move(rule));
    }
    return out;
}

AddressRuleList WorldRuleBook::rulesFor(const QStringList& countries, const QString& text,
                                        const StopCondition* stop) const
{
    AddressRuleList out;
    if (!m_byCountry) {
        for (auto& rule : rulesFor(countries)) {
            if (rule->mayMatch(text, stop))
                out.push_back(std::move(rule));
        }
        return out;
    }
    // A country's rules share their gates: each is searched once a text.
    std::vector<std::pair<const Regex*, bool>> answered;
    const auto letsThrough = [&](const Regex& gate) {
        for (const auto& [g, answer] : answered) {
            if (g == &gate)
                return answer;
        }
        answered.emplace_back(&gate, AddressRule::gateLetsThrough(gate, text, stop));
        return answered.back().second;
    };
    for (const qsizetype i : wantedRules(countries)) {
        std::shared_ptr<const Regex> gate;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            gate = gateAt(i);
        }
        // The listed gate is the one the rule carries; searched outside the
        // lock, so that other parses need not wait for it.
        if (gate && !letsThrough(*gate))
            continue;
        std::shared_ptr<const AddressRule> rule;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            rule = ruleAt(i);
        }
        // A rule whose listed gate let the text through is not searched a second time. Without a
        // usable listed gate, the decoded rule's own mayMatch() decides.
        if (rule && (gate || rule->mayMatch(text, stop)))
            out.push_back(std::move(rule));
    }
    return out;
}

AddressRuleList WorldRuleBook::all() const
{
    if (!m_byCountry)
        return m_whole;
    AddressRuleList out;
    // Decodes whatever rules are still missing in one go under the lock, so queries from other
    // threads wait until it is done.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (qsizetype i = 0; i < m_countries.size(); ++i) {
        if (auto rule = ruleAt(i))
            out.push_back(std::move(rule));
    }
    return out;
}
