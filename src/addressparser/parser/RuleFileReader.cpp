/*
 * Turns an XML document into a list of address rules. A file, device or resource is read whole as
 * UTF-8 and given to parseRules, which deciphers and parses the document, gathers its "def" macros
 * and then builds the rules from the "re" elements in document order. The macros come first
 * because each rule receives the full list of them. Standard exceptions on the way are logged or
 * cost a single rule, so callers get what could be built, possibly an empty list.
 */
#include "RuleFileReader.h"

#include "util/AppLogger.h"
#include "util/HiddenTextDecoder.h"
#include "util/JavaString.h"
#include "util/KvException.h"
#include "util/XmlMemento.h"

#include <QFile>
#include <QIODevice>

namespace {

AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("RuleFileReader"));
    return LOG;
}

const QString kReadError = QStringLiteral("Error while reading regexp.Ex=");
const QString kNotAvailable = QStringLiteral("ADR not available");
const QString kCrLf = QStringLiteral("\r\n");

// Only trailing empty pieces go: "a\r\n\r\nb\r\n" gives "a", "" and "b". A text with bare "\n"
// breaks stays one piece.
QStringList splitCrLf(const QString& text)
{
    QStringList pieces = text.split(kCrLf);
    while (!pieces.isEmpty() && pieces.last().isEmpty())
        pieces.removeLast();
    return pieces;
}

QString readAllUtf8(QIODevice& in)
{
    return QString::fromUtf8(in.readAll());
}

} // namespace

namespace {
// The second decoding is tried only when the XML parser rejects the first result. If that parse
// fails too, the exception passes to parseRules, which logs it and returns no rules.
std::shared_ptr<XmlMemento> parseDocument(const QString& text)
{
    const QString document = RuleFileReader::decipherDocument(text);
    try {
        return XmlMemento::createReadRoot(document);
    } catch (const XmlParseException&) {
        const QStringList again = HiddenTextDecoder::decodeLines(splitCrLf(document));
        return XmlMemento::createReadRoot(again.join(QLatin1Char('\n')));
    }
}
} // namespace

// Decodes from the top and stops at the first line for which decode gives null; that line and all
// after it stay as they are. With three lines of which the second is not decodable, only the first
// changes. A document that is plain from its first line therefore just gets "\n" line breaks and
// loses trailing empty lines.
QString RuleFileReader::decipherDocument(const QString& text)
{
    QStringList pieces = splitCrLf(text);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString plain = HiddenTextDecoder::decode(pieces[i]);
        if (plain.isNull())
            break;
        pieces[i] = plain;
    }
    return pieces.join(QLatin1Char('\n'));
}

QList<std::pair<QString, QString>> RuleFileReader::collectDefinitions(const Memento& root)
{
    // Document order decides; the first definition of a name counts.
    QList<std::pair<QString, QString>> definitions;
    for (const MementoPtr& def : root.getChildren(QStringLiteral("def"))) {
        const QString name = JavaString::trim(def->getString(QStringLiteral("name")));
        const QString value = JavaString::trim(def->getTextData());
        if (name.isEmpty() || value.isEmpty())
            continue;
        // The name "ZIP" is kept as "{$ZIP}", the exact text a pattern uses, so expansion is a
        // plain text replacement.
        const QString reference = QStringLiteral("{$") + name + QLatin1Char('}');
        bool known = false;
        for (const auto& entry : definitions)
            known = known || entry.first == reference;
        if (!known)
            definitions.append({reference, value});
    }
    return definitions;
}

// Makes one pass in list order, so a value may refer to macros defined after it but not before it.
// With A = "x{$B}" followed by B = "y", "{$A}" becomes "x{$B}" and then "xy"; with B listed first,
// "{$B}" would remain in the result. Reordering definitions can thus change patterns.
QString RuleFileReader::expandDefinitions(const QString& pattern, const QList<std::pair<QString, QString>>& definitions)
{
    QString out = pattern;
    for (const auto& [reference, value] : definitions) {
        if (out.contains(reference))
            out.replace(reference, value);
    }
    return out;
}

// Gives null for an element without pattern text, which parseRules passes over. With OnFirstUse
// the pattern goes into the rule unexpanded, together with the macros and the "gate" text;
// otherwise it is expanded and compiled here, and a failure surfaces at once.
std::shared_ptr<const AddressRule> RuleFileReader::ruleFromElement(const Memento& re,
                                                                   const QList<std::pair<QString, QString>>& definitions,
                                                                   Compile compile)
{
    QString pattern = JavaString::trim(re.getTextData());
    if (pattern.isEmpty())
        return nullptr;
    // Expansion is opt-in: without redef="true" a "{$ZIP}" in the pattern is left as written.
    const bool expands = re.getString(QStringLiteral("redef")).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    const QString iso = JavaString::trim(re.getString(QStringLiteral("iso")));
    const bool force = JavaString::trim(re.getString(QStringLiteral("force_ctry")))
                           .compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    const QString comment = JavaString::trim(re.getString(QStringLiteral("comment")));
    const bool knownCity = JavaString::trim(re.getString(QStringLiteral("city")))
                               .compare(QLatin1String("known"), Qt::CaseInsensitive) == 0;
    // Both ways of building the rule take these flags and the syntax below, so the time of
    // compiling does not alter how the pattern is read.
    const unsigned flags = Regex::IgnoreCase | Regex::MultiLine;
    // The build writes the program's own rules in the engine's syntax.
    const Regex::Syntax syntax = re.getString(QStringLiteral("syntax")) == QLatin1String("engine")
                                     ? Regex::Syntax::Perl
                                     : Regex::Syntax::Rule;
    const QString nr = re.getString(QStringLiteral("nr"));
    const QString country = iso.isNull() ? QStringLiteral("") : iso;
    const QString note = comment.isNull() ? QStringLiteral("") : comment;
    // Rules compiled on first use expand their macros then.
    if (compile == Compile::OnFirstUse)
        return std::make_shared<const AddressRule>(nr, country, note, pattern, flags, force, knownCity, syntax,
                                                   expands ? definitions : QList<std::pair<QString, QString>>(),
                                                   re.getString(QStringLiteral("gate")));
    // Must come before compile, which has no access to the macros.
    if (expands)
        pattern = expandDefinitions(pattern, definitions);
    auto compiled = Regex::compile(pattern, flags, syntax);
    return std::make_shared<const AddressRule>(nr, country, note, std::move(compiled), force, knownCity);
}

// The inner try limits a failure to one rule, while the outer one handles a document that cannot
// be parsed at all; the list is then still empty.
AddressRuleList RuleFileReader::parseRules(const QString& text, Compile compile)
{
    AddressRuleList rules;
    try {
        const std::shared_ptr<XmlMemento> root = parseDocument(text);
        const QList<std::pair<QString, QString>> definitions = collectDefinitions(*root);
        for (const MementoPtr& re : root->getChildren(QStringLiteral("re"))) {
            try {
                if (auto rule = ruleFromElement(*re, definitions, compile))
                    rules.push_back(std::move(rule));
            } catch (const std::exception&) {
                // A rule that does not compile is left out; the others still count.
            }
        }
    } catch (const std::exception& e) {
        log()->errorWithCause(kReadError, e);
    }
    return rules;
}

// Opens the device if needed and closes it in either case, even when the caller had opened it; it
// is not deleted. An already open device is read from its current position.
AddressRuleList RuleFileReader::readRules(QIODevice* in, Compile compile)
{
    if (!in) {
        log()->error(kNotAvailable);
        return {};
    }
    QString text;
    try {
        if (!in->isOpen() && !in->open(QIODevice::ReadOnly))
            throw IOException(in->errorString());
        text = readAllUtf8(*in);
        in->close();
    } catch (const std::exception& e) {
        in->close();
        log()->errorWithCause(kReadError, e);
        return {};
    }
    return parseRules(text, compile);
}

// Nullopt means the file could not be opened; an empty list means it was opened but gave no rules.
// Callers can tell the two apart only here, as readRules returns an empty list for both.
std::optional<AddressRuleList> RuleFileReader::readRuleFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // Built only to carry the reason into the log; it is not thrown.
        const FileNotFoundException e(fileName + QStringLiteral(" (") + file.errorString() + QLatin1Char(')'));
        log()->errorWithCause(QStringLiteral("Error while reading file '") + fileName + QStringLiteral("' .Ex="), e);
        return std::nullopt;
    }
    QString text;
    try {
        text = readAllUtf8(file);
        file.close();
    } catch (const std::exception& e) {
        file.close();
        log()->errorWithCause(kReadError, e);
        return AddressRuleList{};
    }
    return parseRules(text);
}

AddressRuleList RuleFileReader::readRuleResource(const QString& resourceName)
{
    // Only ":" is added, so the name brings its own slash: "/a/b.xml" becomes ":/a/b.xml".
    // PropertiesLoader::resourcePath, by contrast, adds the slash itself.
    QFile resource(QLatin1Char(':') + resourceName);
    if (!resource.exists()) {
        log()->error(kNotAvailable);
        return {};
    }
    // The build has compiled every rule of the program's own files.
    return readRules(&resource, Compile::OnFirstUse);
}
