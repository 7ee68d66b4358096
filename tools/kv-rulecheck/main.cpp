// kv-rulecheck [--engine OUTPUT] GROUPS INPUT [INDEX]
// kv-rulecheck --pattern INPUT OUTPUT
//   GROUPS  comma-separated names of the groups the rules may use
//   INPUT   a readable rule source (UTF-8 XML of "def" and "re" elements)
//   INDEX   written when given: what each line of INPUT holds, a line each:
//           "D" a whole "def" element, "R ISO" a whole "re" element of that
//           country ("R ISO GATE" with the hidden literal of the rule's
//           gate where it names one), "-" anything else; empty when the
//           elements do not each stand on a line of their own, so the
//           program reads the file whole
//   OUTPUT  written when given: INPUT with its patterns in the engine's
//           syntax, line for line, as the program ships it (rules the
//           rewrite cannot keep exact stay in rule syntax)
// --pattern: INPUT is the readable source of one pattern literal ("#" lines
// comments, the other lines trimmed and joined); OUTPUT gets the joined
// pattern, so the program takes it as it is. Some sources are pieces the
// program puts together, so they are not compiled here.
// Expands the macros of every rule marked redef="true" the way the program
// does (definitions in document order, one pass, the first of a name
// counts), compiles it ignoring case and multi-line, and exits with 1 when a
// rule does not compile, keeps an unexpanded macro or uses an unknown group,
// or when the gate a rule names (a "gate" attribute in the engine's syntax)
// does not compile.
#include "addressparser/parser/PatternSource.h"
#include "addressparser/parser/RuleFileReader.h"
#include "addressparser/parser/RuleSyntaxTranslator.h"
#include "util/AppLogger.h"
#include "util/HiddenTextDecoder.h"
#include "util/JavaString.h"
#include "util/Regex.h"
#include "util/XmlMemento.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

namespace {

void report(const QString& text)
{
    std::fprintf(stderr, "kv-rulecheck: %s\n", text.toLocal8Bit().constData());
}

/// The line index of a rule source, or an empty list when its "def" and
/// "re" elements do not each fill one line, in the document's order.
QStringList lineIndex(const QString& text, const Memento& root)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = plain.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QStringList index;
    QStringList defs;
    QStringList rules;
    for (const QString& line : lines) {
        const QString t = JavaString::trim(line);
        const bool def = t.startsWith(QLatin1String("<def")) && t.endsWith(QLatin1String("</def>"));
        const bool re = t.startsWith(QLatin1String("<re")) && t.endsWith(QLatin1String("</re>"));
        if (!def && !re) {
            index.append(QStringLiteral("-"));
            continue;
        }
        try {
            const auto element = XmlMemento::createReadRoot(t);
            if (def) {
                defs.append(element->getTextData());
                index.append(QStringLiteral("D"));
            } else {
                rules.append(element->getTextData());
                // the rule's gate, hidden as the lines are, so that the
                // program can leave out a rule without decoding its line
                const QString gate = element->getString(QStringLiteral("gate"));
                index.append(QStringLiteral("R ") + JavaString::trim(element->getString(QStringLiteral("iso"))) +
                             (gate.isEmpty() ? QString() : QLatin1Char(' ') + HiddenTextDecoder::encode(gate)));
            }
        } catch (const std::exception&) {
            return {};
        }
    }
    QStringList wholeDefs;
    for (const MementoPtr& d : root.getChildren(QStringLiteral("def")))
        wholeDefs.append(d->getTextData());
    QStringList wholeRules;
    for (const MementoPtr& r : root.getChildren(QStringLiteral("re")))
        wholeRules.append(r->getTextData());
    if (defs != wholeDefs || rules != wholeRules)
        return {};
    return index;
}

bool writeFile(const QString& name, const QByteArray& bytes)
{
    QFile out(name);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() || !out.flush()) {
        report(QStringLiteral("cannot write ") + name);
        return false;
    }
    return true;
}

} // namespace

namespace {

/// Writes the joined form of a readable pattern source; 1 when it cannot
/// be read or written, or is empty.
int joinPattern(const QString& input, const QString& output)
{
    QFile in(input);
    if (!in.open(QIODevice::ReadOnly)) {
        report(QStringLiteral("cannot read ") + input);
        return 1;
    }
    const QString pattern = PatternSource::join(QString::fromUtf8(in.readAll()));
    if (pattern.isEmpty()) {
        report(input + QStringLiteral(": empty pattern"));
        return 1;
    }
    QSaveFile out(output);
    const QByteArray bytes = pattern.toUtf8();
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        report(QStringLiteral("cannot write ") + output);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    AppLogger::setLogFilePath(QString());
    AppLogger::setConsoleEnabled(false);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    if (!args.isEmpty() && args.first() == QLatin1String("--pattern")) {
        if (args.size() != 3) {
            report(QStringLiteral("usage: kv-rulecheck --pattern INPUT OUTPUT"));
            return 1;
        }
        return joinPattern(args.at(1), args.at(2));
    }
    QString engineFile;
    if (args.size() >= 2 && args.first() == QLatin1String("--engine")) {
        engineFile = args.at(1);
        args = args.mid(2);
    }
    if (args.size() != 2 && args.size() != 3) {
        report(QStringLiteral("usage: kv-rulecheck [--engine OUTPUT] GROUPS INPUT [INDEX]"));
        return 1;
    }
    const QStringList groups = args.at(0).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QString fileName = args.at(1);
    QFile in(fileName);
    if (!in.open(QIODevice::ReadOnly)) {
        report(QStringLiteral("cannot read ") + fileName);
        return 1;
    }
    const QString text = QString::fromUtf8(in.readAll());
    std::shared_ptr<XmlMemento> root;
    try {
        root = XmlMemento::createReadRoot(text);
    } catch (const std::exception& e) {
        report(fileName + QStringLiteral(": not a rule document: ") + QString::fromUtf8(e.what()));
        return 1;
    }
    const QList<std::pair<QString, QString>> definitions = RuleFileReader::collectDefinitions(*root);
    int failures = 0;
    int count = 0;
    for (const MementoPtr& re : root->getChildren(QStringLiteral("re"))) {
        ++count;
        const QString nr = re->getString(QStringLiteral("nr"));
        const QString label = QStringLiteral("rule ") + (nr.isNull() ? QString::number(count) : nr);
        QString pattern = JavaString::trim(re->getTextData());
        if (pattern.isEmpty()) {
            report(label + QStringLiteral(": empty pattern"));
            ++failures;
            continue;
        }
        if (re->getString(QStringLiteral("redef")).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            pattern = RuleFileReader::expandDefinitions(pattern, definitions);
        if (pattern.contains(QLatin1String("{$"))) {
            report(label + QStringLiteral(": unexpanded macro"));
            ++failures;
            continue;
        }
        try {
            const auto compiled = Regex::compileRule(pattern, Regex::IgnoreCase | Regex::MultiLine);
            for (const QString& g : compiled->groupNames()) {
                if (!groups.contains(g)) {
                    report(label + QStringLiteral(": unknown group ") + g);
                    ++failures;
                }
            }
        } catch (const std::exception& e) {
            report(label + QStringLiteral(": does not compile: ") + QString::fromUtf8(e.what()));
            ++failures;
        }
        const QString gate = re->getString(QStringLiteral("gate"));
        if (!gate.isEmpty()) {
            try {
                Regex::compile(gate, Regex::IgnoreCase | Regex::MultiLine);
            } catch (const std::exception& e) {
                report(label + QStringLiteral(": its gate does not compile: ") + QString::fromUtf8(e.what()));
                ++failures;
            }
        }
    }
    if (count == 0) {
        report(fileName + QStringLiteral(": no rules"));
        return 1;
    }
    if (failures != 0)
        return 1;
    if (args.size() == 3) {
        const QStringList index = lineIndex(text, *root);
        if (index.isEmpty())
            report(fileName + QStringLiteral(": elements share lines; the program will read it whole"));
        const QByteArray bytes = index.isEmpty() ? QByteArray() : (index.join(QLatin1Char('\n')) + '\n').toUtf8();
        if (!writeFile(args.at(2), bytes))
            return 1;
    }
    if (!engineFile.isEmpty()) {
        const RuleSyntaxTranslator::Result engine = RuleSyntaxTranslator::translate(text);
        if (engine.document.isNull()) {
            // The program translates what the build could not.
            report(fileName + QStringLiteral(": shipped in rule syntax: ") + engine.problems.join(QStringLiteral("; ")));
        } else if (engine.keptRules > 0) {
            report(fileName + QStringLiteral(": ") + QString::number(engine.keptRules) +
                   QStringLiteral(" rules stay in rule syntax"));
        }
        if (!writeFile(engineFile, engine.document.isNull() ? text.toUtf8() : engine.document.toUtf8()))
            return 1;
    }
    return 0;
}
