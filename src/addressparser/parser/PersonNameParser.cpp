#include "PersonNameParser.h"

#include "FbTable.h"
#include "FirstNameTable.h"
#include "HiddenPatternExtractor.h"
#include "PatternSource.h"
#include "SubstringHelper.h"
#include "addressparser/model/AddressVO.h"
#include "addressparser/model/ParserServices.h"
#include "addressparser/model/SalutationListStore.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"
#include "util/KvException.h"

#include <QSet>
#include <mutex>

namespace {

AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("PersonNameParser"));
    return LOG;
}

// The salutation word that "Hr." stands for, and the abbreviation itself.
const QString kSalutationPrefixWord = QStringLiteral("Herr");
const QString kSalutationPrefix = QStringLiteral("Hr.");
// Tested before "Diplom", so "Dipl.-Ing." and "Dipl. Kfm." are one title.
const QString kDiplomaPrefix = QStringLiteral("Dipl.");
const QString kDiplom = QStringLiteral("Diplom");

const QStringList& builtinSalutations()
{
    static const QStringList words{kSalutationPrefixWord,   QStringLiteral("Frau"), QStringLiteral("Fräulein"),
                                   QStringLiteral("Mr."),   QStringLiteral("Mrs."), QStringLiteral("Mr"),
                                   QStringLiteral("Mrs")};
    return words;
}

// "Prof. " and "Dr. " come before the compound titles that start alike.
const QStringList& titles()
{
    static const QStringList words{QStringLiteral("Univ.-Prof. "), QStringLiteral("Prof. "),
                                   QStringLiteral("Dr. "),         QStringLiteral("Dr.-Ing. "),
                                   QStringLiteral("Dr.-Ing "),     QStringLiteral("DDr. "),
                                   QStringLiteral("Dres. "),       QStringLiteral("Drs. "),
                                   QStringLiteral("PhD "),         QStringLiteral("PH "),
                                   QStringLiteral("PD ")};
    return words;
}

// Degrees written after a name, besides the title suffixes of FbTable.
const QStringList& degreeWords()
{
    static const QStringList words{
        QStringLiteral("mba"),     QStringLiteral("emba"),   QStringLiteral("m.b.a."),  QStringLiteral("msc"),
        QStringLiteral("m.sc."),   QStringLiteral("msc."),   QStringLiteral("bsc"),     QStringLiteral("b.sc."),
        QStringLiteral("bsc."),    QStringLiteral("ba"),     QStringLiteral("b.a."),    QStringLiteral("ma"),
        QStringLiteral("m.a."),    QStringLiteral("phd"),    QStringLiteral("ph.d."),   QStringLiteral("dphil"),
        QStringLiteral("ll.m."),   QStringLiteral("llm"),    QStringLiteral("ll.b."),   QStringLiteral("llb"),
        QStringLiteral("dipl.-ing."), QStringLiteral("dipl.-ing"), QStringLiteral("dipl.-kfm."),
        QStringLiteral("dipl.-kffr."), QStringLiteral("dipl.-inf."), QStringLiteral("dipl.-psych."),
        QStringLiteral("m.eng."),  QStringLiteral("meng"),   QStringLiteral("b.eng."),  QStringLiteral("beng"),
        QStringLiteral("m.a"),     QStringLiteral("b.a"),    QStringLiteral("mpa"),     QStringLiteral("mph"),
        QStringLiteral("jd"),      QStringLiteral("j.d."),   QStringLiteral("md"),      QStringLiteral("m.d."),
        QStringLiteral("cpa"),     QStringLiteral("cfa"),    QStringLiteral("esq."),    QStringLiteral("fh"),
        QStringLiteral("(fh)"),    QStringLiteral("(th)"),   QStringLiteral("(univ.)"), QStringLiteral("dr."),
        QStringLiteral("prof."),   QStringLiteral("mag."),   QStringLiteral("ing."),    QStringLiteral("di"),
        QStringLiteral("bakk."),   QStringLiteral("b.ed."),  QStringLiteral("m.ed."),   QStringLiteral("mas"),
        QStringLiteral("cae"),     QStringLiteral("pmp"),    QStringLiteral("rn"),      QStringLiteral("hons"),
        QStringLiteral("(hons)"),  QStringLiteral("bvsc"),   QStringLiteral("mrcvs"),   QStringLiteral("frcs"),
        QStringLiteral("mrcp"),    QStringLiteral("ceng"),   QStringLiteral("mice"),    QStringLiteral("fca"),
        QStringLiteral("aca"),     QStringLiteral("acca"),   QStringLiteral("mrics"),   QStringLiteral("frics"),
        QStringLiteral("mcipr"),   QStringLiteral("mcipd"),  QStringLiteral("chfc"),    QStringLiteral("cfp")};
    return words;
}

// Name particles that belong to the last name, in the order they are tried.
const QStringList& particles()
{
    static const QStringList words{QStringLiteral("von"), QStringLiteral("van"), QStringLiteral("de"),
                                   QStringLiteral("da"),  QStringLiteral("di"),  QStringLiteral("del"),
                                   QStringLiteral("du"),  QStringLiteral("zu"),  QStringLiteral("ten"),
                                   QStringLiteral("ter")};
    return words;
}

std::mutex& salutationMutex()
{
    static std::mutex m;
    return m;
}

std::shared_ptr<const QStringList>& salutationSlot()
{
    static std::shared_ptr<const QStringList> list = std::make_shared<const QStringList>(builtinSalutations());
    return list;
}

// The work text keeps no blank at its end once trimmed; a word "followed by
// a blank" must still be found when it ends the text ("Frau Dr.").
bool begins(const QString& work, const QString& word)
{
    if (word.isEmpty())
        return false;
    return JavaString::toLowerCase(work + QLatin1Char(' ')).startsWith(JavaString::toLowerCase(word));
}

QString cut(const QString& work, qsizetype length)
{
    return JavaString::trim(work.size() <= length ? QStringLiteral("") : work.mid(length));
}

QStringList splitWords(const QString& text)
{
    QStringList words;
    for (const QString& piece : text.split(QLatin1Char(' '))) {
        const QString w = JavaString::trim(piece);
        if (!w.isEmpty())
            words += w;
    }
    return words;
}

class TitleSplitter : public AcademicTitleSplitter {
public:
    AcademicTitleSplit splitAcademicTitle(const QString& text) const override
    {
        FirstNameSalutation name;
        PersonNameParser::splitAcademicTitle(text, name);
        AcademicTitleSplit split;
        split.success = name.found;
        if (name.found) {
            split.salutation = name.salutation();
            split.title = name.title();
        }
        return split;
    }
};

} // namespace

PersonNameParser::PersonNameParser(std::shared_ptr<ProgressMonitor> monitor)
    : ParserStep(std::move(monitor))
{
    try {
        m_namePattern = PatternSource::compiled(QStringLiteral("personName"));
    } catch (const std::exception& e) {
        log()->errorWithCause(QStringLiteral("Cannot build the name pattern"), e);
    }
}

PersonNameParser::PersonNameParser(std::shared_ptr<ProgressMonitor> monitor, std::shared_ptr<const Regex> namePattern)
    : ParserStep(std::move(monitor)), m_namePattern(std::move(namePattern))
{
}

void PersonNameParser::setMode(int mode)
{
    if (mode != 1 && mode != 2)
        throw IllegalArgumentException(QStringLiteral("unknown mode"));
    m_mode = mode;
}

void PersonNameParser::setUserSalutations(const QStringList& words)
{
    QStringList list = builtinSalutations();
    for (const QString& word : words) {
        const QString t = JavaString::trim(word);
        if (!t.isEmpty())
            list += t;
    }
    auto fresh = std::make_shared<const QStringList>(std::move(list));
    std::lock_guard<std::mutex> lock(salutationMutex());
    salutationSlot() = std::move(fresh);
}

QStringList PersonNameParser::salutations()
{
    std::lock_guard<std::mutex> lock(salutationMutex());
    return *salutationSlot();
}

QString PersonNameParser::cutPrefix(const QString& prefix, const QString& text)
{
    return SubstringHelper::after(false, prefix, text);
}

QString PersonNameParser::diplomaTitleEnd(const QString& text, const QString& prefix, int index)
{
    Q_UNUSED(prefix);
    qsizetype end = index;
    if (index >= 0 && index < text.size() && text.at(index) == QLatin1Char('-'))
        ++end;
    const qsizetype blank = text.indexOf(QLatin1Char(' '), end);
    if (blank < 0)
        return text;
    if (blank != index)
        return text.left(blank);
    qsizetype p = blank;
    while (p < text.size() && text.at(p) == QLatin1Char(' '))
        ++p;
    const qsizetype next = text.indexOf(QLatin1Char(' '), p);
    return next < 0 ? text : text.left(next);
}

QString PersonNameParser::splitAcademicTitle(const QString& text, FirstNameSalutation& name)
{
    if (text.isNull())
        return QString();
    QString work = text + QLatin1Char(' ');
    QString line;
    QString titleText;
    bool found = false;

    if (JavaString::toLowerCase(work).startsWith(JavaString::toLowerCase(kSalutationPrefix))) {
        line += kSalutationPrefixWord + QLatin1Char(' ');
        work = cut(work, kSalutationPrefix.size());
        found = true;
    }
    for (const QString& word : salutations()) {
        if (begins(work, word + QLatin1Char(' '))) {
            line += word + QLatin1Char(' ') + QLatin1Char(' ');
            work = cut(work, word.size() + 1);
            found = true;
            break;
        }
    }
    const QString salutationWord = line;

    const QStringList& suffixes = FbTable::entries();
    bool took = true;
    while (took) {
        took = false;
        for (const QString& title : titles()) {
            if (!begins(work, title))
                continue;
            line += title;
            titleText += title;
            work = cut(work, title.size());
            took = true;
            found = true;
            bool suffix = true;
            while (suffix) {
                suffix = false;
                for (const QString& entry : suffixes) {
                    if (!begins(work, entry))
                        continue;
                    line += entry + QLatin1Char(' ');
                    titleText += entry + QLatin1Char(' ');
                    work = cut(work, entry.size());
                    suffix = true;
                }
            }
        }
    }

    const QString lower = JavaString::toLowerCase(work);
    if (lower.startsWith(JavaString::toLowerCase(kDiplomaPrefix)) || lower.startsWith(JavaString::toLowerCase(kDiplom))) {
        const QString prefix = lower.startsWith(JavaString::toLowerCase(kDiplomaPrefix)) ? kDiplomaPrefix : kDiplom;
        if (work.size() == prefix.size())
            return QString();
        const QString word = diplomaTitleEnd(work, prefix, int(prefix.size()));
        line += word + QLatin1Char(' ');
        titleText += word;
        work = cut(work, word.size());
        found = true;
    }

    name.setSalutation(salutationWord);
    name.setTitle(titleText);
    name.setSalutationLine(line);
    name.found = found;
    return JavaString::trim(work);
}

bool PersonNameParser::isDegreeSuffix(const QString& text)
{
    static const QSet<QString> known = [] {
        QSet<QString> set;
        for (const QString& w : degreeWords())
            set.insert(w);
        for (const QString& entry : FbTable::entries())
            for (const QString& w : splitWords(entry))
                set.insert(JavaString::toLowerCase(w));
        return set;
    }();
    const QStringList words = splitWords(text);
    if (words.isEmpty())
        return false;
    for (const QString& w : words)
        if (!known.contains(JavaString::toLowerCase(w)))
            return false;
    return true;
}

bool PersonNameParser::splitFullName(const QString& text, FirstNameSalutation& name)
{
    QString t = JavaString::trim(text);
    if (t.isEmpty())
        return false;
    // Degrees after a comma ("Max Muster, MBA", "Muster, Max, PhD") are no
    // part of the name and must not be read as a first name.
    for (qsizetype comma = t.lastIndexOf(QLatin1Char(',')); comma >= 0; comma = t.lastIndexOf(QLatin1Char(','))) {
        if (!isDegreeSuffix(t.mid(comma + 1)))
            break;
        t = JavaString::trim(t.left(comma));
    }
    if (t.isEmpty())
        return false;
    const qsizetype comma = t.indexOf(QLatin1Char(','));
    if (comma >= 0 && comma != t.size() - 1) {
        name.setLastName(t.left(comma));
        name.setFirstName(t.mid(comma + 1));
        return true;
    }
    QStringList words = splitWords(t);
    // Degrees written after the name without a comma ("Anna Berg MBA",
    // "Tom Reed BSc MRICS"): only as written in capitals or with a dot, so
    // that a last name such as "Ma" stays.
    while (words.size() > 2 && isDegreeSuffix(words.last()) && looksAbbreviated(words.last()))
        words.removeLast();
    if (words.isEmpty() || words.size() > 4)
        return false;
    if (words.size() == 1) {
        name.setFirstName(words.at(0));
        return true;
    }
    if (words.size() == 2) {
        name.setFirstName(words.at(0));
        name.setLastName(words.at(1));
        return true;
    }
    for (const QString& particle : particles()) {
        // Capitalised after the first name too ("Lies De Wit", "Ana Da Costa").
        qsizetype at = words.indexOf(particle);
        for (qsizetype k = 1; at < 0 && k < words.size() - 1; ++k)
            if (words.at(k).compare(particle, Qt::CaseInsensitive) == 0)
                at = k;
        if (at < 0)
            continue;
        name.setFirstName(at == 0 ? QStringLiteral("") : words.mid(0, at).join(QLatin1Char(' ')));
        name.setLastName(words.mid(at).join(QLatin1Char(' ')));
        return true;
    }
    // Known first names (and initials) lead; what follows them is the last
    // name, so double last names stay whole ("Lucia Garcia Lopez"). When
    // the first word is no known name, all words but the last are first names.
    qsizetype firstCount = 0;
    while (firstCount < words.size() - 1 &&
           (isInitial(words.at(firstCount)) || !FirstNameTable::genderOf(words.at(firstCount)).isNull()))
        ++firstCount;
    if (firstCount == 0 || isInitial(words.at(0)))
        firstCount = words.size() - 1;
    name.setFirstName(words.mid(0, firstCount).join(QLatin1Char(' ')));
    name.setLastName(words.mid(firstCount).join(QLatin1Char(' ')));
    return true;
}

bool PersonNameParser::isInitial(const QString& word)
{
    return word.size() == 2 && word.at(0).isLetter() && word.at(1) == QLatin1Char('.');
}

bool PersonNameParser::looksAbbreviated(const QString& word)
{
    if (word.contains(QLatin1Char('.')) || word.startsWith(QLatin1Char('(')))
        return true;
    int capitals = 0;
    for (const QChar c : word)
        capitals += c.isUpper() ? 1 : 0;
    return capitals >= 2;
}

std::optional<FirstNameSalutation> PersonNameParser::parsePersonName(const QString& text)
{
    FirstNameSalutation name;
    if (!splitFullName(text, name))
        return std::nullopt;
    name.getSalutation();
    return name;
}

void PersonNameParser::parse(TextLines& lines)
{
    QStringList userWords;
    try {
        if (PreferenceStore* store = getPreferenceStore())
            userWords = SalutationListStore::getSalutations(*store);
    } catch (const std::exception& e) {
        log()->fine(QStringLiteral("No user salutations: ") + QString::fromUtf8(e.what()));
    }
    setUserSalutations(userWords);

    // A line whose first name the table does not know is taken only when no
    // line with a known first name (or a salutation or title) follows, and
    // only while no company is known: then the stage makes it the company,
    // and otherwise it would only give a doubtful name ("Kanton Aargau").
    FirstNameSalutation fallback;
    ClassifiedLine* fallbackLine = nullptr;
    bool accepted = false;
    for (int i = 0; i < lines.size() && !isKilled(); ++i) {
        ClassifiedLine* line = lines.getLine(i);
        if (!line->isUndefined())
            continue;
        const QString text = HiddenPatternExtractor::cutLeadingNoise(line->getText());
        if (text.isNull())
            continue;
        FirstNameSalutation candidate;
        candidate.line = line;
        candidate.text = text;
        const QString rest = splitAcademicTitle(text, candidate);
        if (JavaString::trim(rest).isEmpty() || (m_mode == 2 && !candidate.found))
            continue;
        // A lone word is a name only with a salutation or title, or after a
        // label such as "Name:"; otherwise it is a heading ("Impressum"), a
        // department or a signed-off first name, and a real name line may
        // still follow.
        const bool labelled = text.size() < JavaString::trim(line->getText()).size();
        if (!candidate.found && !labelled && splitWords(rest).size() == 1)
            continue;
        if (!m_namePattern)
            break;
        if (holdsLegalForm(rest))
            continue;
        const RegexMatch match = m_namePattern->search(rest, 0, this);
        // Salutation and line are taken over only with an accepted name, so
        // a refused line leaves nothing behind.
        if (!match.hasMatch() || !splitFullName(match.captured(0), candidate))
            continue;
        if (m_mode == 2 || candidate.found || !FirstNameTable::genderOf(candidate.firstName()).isNull()) {
            name = candidate;
            lines.setCode(line, ClassifiedLine::Name);
            accepted = true;
            break;
        }
        if (!fallbackLine && !m_companyKnown) {
            fallback = candidate;
            fallbackLine = line;
        }
    }
    if (!accepted && fallbackLine && !isKilled()) {
        name = fallback;
        lines.setCode(fallbackLine, ClassifiedLine::Name);
    }
    name.getSalutation();
}

bool PersonNameParser::holdsLegalForm(const QString& text)
{
    // "Muster Verwaltungs-GmbH" has the shape of a name but is a company.
    static const std::shared_ptr<const Regex> legalForm = [] {
        try {
            return PatternSource::compiled(QStringLiteral("company"), Regex::IgnoreCase);
        } catch (const std::exception& e) {
            log()->errorWithCause(QStringLiteral("Cannot build the legal-form pattern"), e);
            return std::shared_ptr<const Regex>();
        }
    }();
    return legalForm && legalForm->find(JavaString::toLowerCase(text));
}

void PersonNameParser::storeName(const FirstNameSalutation& name, AddressVO& record)
{
    const std::pair<const char*, QString> fields[] = {{"AddressVO_Salutation", name.salutationLine()},
                                                       {"AddressVO_First_Name", name.firstName()},
                                                       {"AddressVO_Last_Name", name.lastName()}};
    for (const auto& [key, value] : fields)
        if (record.getField(QLatin1String(key)).isEmpty())
            record.setField(value, QLatin1String(key));
}

void PersonNameParser::storeNameOrCompany(const FirstNameSalutation& name, AddressVO& record, TextLines& lines)
{
    if (!name.line)
        return;
    if (name.salutationLine().isEmpty() && name.firstName().isEmpty() && !name.lastName().isEmpty()) {
        static const QStringList countries{QStringLiteral("Germany"), QStringLiteral("Deutschland"),
                                           QStringLiteral("Schweiz"), QStringLiteral("Österreich")};
        for (const QString& country : countries)
            if (name.lastName().compare(country, Qt::CaseInsensitive) == 0)
                return;
        record.setField(name.lastName(), QStringLiteral("AddressVO_Last_Name"));
        lines.setCode(name.line, ClassifiedLine::Name);
        return;
    }
    if (record.getField(QStringLiteral("AddressVO_Company")).isEmpty() &&
        FirstNameTable::genderOf(name.firstName()).isNull()) {
        record.setField(name.text, QStringLiteral("AddressVO_Company"));
        lines.setCode(name.line, ClassifiedLine::Company);
        return;
    }
    storeName(name, record);
    lines.setCode(name.line, ClassifiedLine::Name);
}

void PersonNameParser::installServices()
{
    ParserServices::setAcademicTitleSplitter(std::make_shared<TitleSplitter>());
}
