// kv-rulecheck GROUPS INPUT
//   GROUPS  comma-separated names of the groups the rules may use
//   INPUT   a readable rule source (UTF-8 XML of "def" and "re" elements)
// Expands the macros of every rule marked redef="true" the way the program
// does (definitions in document order, one pass, the first of a name
// counts), compiles it ignoring case and multi-line, and exits with 1 when a
// rule does not compile, keeps an unexpanded macro or uses an unknown group.
#include "addressparser/parser/RuleFileReader.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"
#include "util/Regex.h"
#include "util/XmlMemento.h"

#include <QFile>
#include <QStringList>
#include <cstdio>

namespace {

void report(const QString& text)
{
    std::fprintf(stderr, "kv-rulecheck: %s\n", text.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv)
{
    AppLogger::setLogFilePath(QString());
    AppLogger::setConsoleEnabled(false);
    if (argc != 3) {
        report(QStringLiteral("usage: kv-rulecheck GROUPS INPUT"));
        return 1;
    }
    const QStringList groups = QString::fromLocal8Bit(argv[1]).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QString fileName = QString::fromLocal8Bit(argv[2]);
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
    }
    if (count == 0) {
        report(fileName + QStringLiteral(": no rules"));
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
