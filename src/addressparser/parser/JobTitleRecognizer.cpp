#include "JobTitleRecognizer.h"

#include "PersonNameParser.h"
#include "PropertiesLoader.h"
#include "util/AppLogger.h"
#include "util/HiddenTextDecoder.h"
#include "util/JavaString.h"
#include "util/StringUtil.h"

JobTitleRecognizer::JobTitleRecognizer(std::shared_ptr<ProgressMonitor> monitor) : ParserStep(std::move(monitor)) {}

const std::vector<std::shared_ptr<const Regex>>& JobTitleRecognizer::titlePatterns()
{
    // Deciphered and compiled once: the table is read only, and a parse
    // would otherwise decipher every fragment for every line.
    static const std::vector<std::shared_ptr<const Regex>> patterns = [] {
        static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("JobTitleRecognizer"));
        std::vector<std::shared_ptr<const Regex>> out;
        for (const QString& value : PropertiesLoader::loadFromResource(QString::fromLatin1(RESOURCE))->values()) {
            const QString fragment = HiddenTextDecoder::decode(value);
            if (fragment.isEmpty())
                continue;
            try {
                out.push_back(Regex::compile(QStringLiteral(".*(") + fragment + QStringLiteral(")")));
            } catch (const std::exception& e) {
                LOG->errorWithCause(QStringLiteral("Cannot build a job-title expression"), e);
            }
        }
        return out;
    }();
    return patterns;
}

bool JobTitleRecognizer::isJobTitleText(const QString& text)
{
    if (text.isNull())
        return false;
    const QString lower = JavaString::toLowerCase(text);
    for (const auto& pattern : titlePatterns())
        if (pattern->find(lower))
            return true;
    return false;
}

void JobTitleRecognizer::parse(TextLines& lines)
{
    const auto& patterns = titlePatterns();
    for (int i = 0; i < lines.size(); ++i) {
        ClassifiedLine* line = lines.getLine(i);
        if (!line->isUndefined())
            continue;
        const QString text = line->getText();
        const QString lower = JavaString::toLowerCase(text);
        for (const auto& pattern : patterns) {
            if (shouldStop())
                continue;
            if (!pattern->find(lower, this))
                continue;
            // "Geschäftsführer: Klaus Berger" beside the signer names
            // another person's role.
            if (!PersonNameParser::afterRoleLabel(text).isNull())
                break;
            const bool nextToName = (i > 0 && lines.getLine(i - 1)->isName()) ||
                                    (i + 1 < lines.size() && lines.getLine(i + 1)->isName());
            if (nextToName && jobTitle.isNull()) {
                const QString title = StringUtil::trimToLetters(text);
                if (!title.isEmpty()) {
                    jobTitle = title;
                    lines.setCode(line, ClassifiedLine::JobTitle);
                }
            }
            break;
        }
    }
    if (jobTitle.isNull())
        jobTitle = titleOnNameLine(lines);
}

QStringList JobTitleRecognizer::nameLineSegments(const QString& text)
{
    // Imprints and exhibitor lists put the role in front as a label
    // ("Geschäftsführer: Anna Berg"), signatures after the name
    // ("Anna Berg | Einkauf", "Anna Berg, Head of Sales"). The first piece
    // after the label is the name itself and is never offered.
    static const std::shared_ptr<const Regex> separator =
        Regex::compile(QStringLiteral("[ \\t]*(?:[|,;/\\x{00B7}\\x{2022}()]|[ \\t][\\x{2013}\\x{2014}\\-])[ \\t]*"));
    QStringList segments;
    QString rest = text;
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon > 0) {
        segments += text.left(colon);
        rest = text.mid(colon + 1);
    }
    qsizetype from = 0;
    bool first = true;
    for (const RegexMatch& m : separator->searchAll(rest)) {
        if (!first)
            segments += rest.mid(from, m.capturedStart() - from);
        first = false;
        from = m.capturedEnd();
    }
    if (!first)
        segments += rest.mid(from);
    return segments;
}

QString JobTitleRecognizer::titleOnNameLine(TextLines& lines) const
{
    for (int i = 0; i < lines.size(); ++i) {
        ClassifiedLine* line = lines.getLine(i);
        if (!line->isName())
            continue;
        for (const QString& segment : nameLineSegments(line->getText())) {
            const QString title = StringUtil::trimToLetters(segment);
            // A role is a few words; a longer piece is a sentence or an address.
            if (title.isEmpty() || title.size() > 60 || title.count(QLatin1Char(' ')) > 5)
                continue;
            if (containsJobTitle(JavaString::toLowerCase(title)))
                return title;
        }
    }
    return QString();
}

bool JobTitleRecognizer::containsJobTitle(const QString& text) const
{
    if (text.isNull())
        return false;
    for (const auto& pattern : titlePatterns())
        if (!shouldStop() && pattern->find(text, this))
            return true;
    return false;
}

bool JobTitleRecognizer::setJobTitleOnce(const QString& text)
{
    if (!jobTitle.isNull())
        return false;
    jobTitle = text;
    return true;
}
