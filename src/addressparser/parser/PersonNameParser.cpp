#include "PersonNameParser.h"

#include "CompanyRecognizer.h"
#include "CountryEvidence.h"
#include "FbTable.h"
#include "FieldLabelTable.h"
#include "LabelledLines.h"
#include "FirstNameTable.h"
#include "HiddenPatternExtractor.h"
#include "JobTitleRecognizer.h"
#include "LocalityTable.h"
#include "PatternSource.h"
#include "RecentAnswers.h"
#include "SubstringHelper.h"
#include "addressparser/model/AddressVO.h"
#include "addressparser/model/ParserServices.h"
#include "addressparser/model/SalutationListStore.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"
#include "util/KvException.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <mutex>
#include <vector>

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

// Titles written before a name in the other languages the parser reads:
// Czech and Slovak degrees, Polish "dr"/"mgr" (written without a dot, with
// "hab." and "inż." after them as title suffixes), Austrian, Italian,
// Dutch, Spanish and Portuguese ones. Without them the title stays in the
// first name ("hab. Jan") or makes the line look like a company name.
// Compound forms come before the titles they start with.
const QStringList& regionalTitles()
{
    static const QStringList words = [] {
        QStringList w;
        for (const char* t : {"Ing. arch. ", "Ing. ", "Mgr. ", "Mgr ", "MgA. ", "Bc. ", "BcA. ", "PhDr. ", "MUDr. ",
                              "MDDr. ", "JUDr. ", "RNDr. ", "PaedDr. ", "PharmDr. ", "MVDr. ", "ThDr. ", "ThLic. ",
                              "RSDr. ", "Doc. ", "Dr ", "Prof ", "Inż. ", "Lek. ", "Mag. ", "Mag.a ", "MMag. ", "DI ", "DDI ",
                              "Dott.ssa ", "Dott. ", "Dr.ssa ", "Prof.ssa ", "Avv. ", "Arch. ", "Geom. ", "Rag. ",
                              "Ir. ", "Dra. ", "Lic. ", "Licda. ", "Arq. ", "Eng.º ", "Eng.ª ", "Eng. ", "r.pr. ", "r. pr. ", "adw. ", "Profa. ", "Prof.ª ", "Dr.ª ",
                              "Doç. "})
            w += QString::fromUtf8(t);
        return w;
    }();
    return words;
}

// The titles in the order they are tried: the German ones first.
const QStringList& allTitles()
{
    static const QStringList words = titles() + regionalTitles();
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
    // "le" and "la" last: in "Anne de la Tour" the "de" starts the name.
    static const QStringList words{QStringLiteral("von"),  QStringLiteral("van"),   QStringLiteral("de"),
                                   QStringLiteral("da"),   QStringLiteral("di"),    QStringLiteral("del"),
                                   QStringLiteral("della"), QStringLiteral("dos"),  QStringLiteral("das"),
                                   QStringLiteral("des"),  QStringLiteral("du"),    QStringLiteral("zu"),
                                   QStringLiteral("ten"),  QStringLiteral("ter"),   QStringLiteral("al"),
                                   QStringLiteral("el"),   QStringLiteral("bin"),   QStringLiteral("ibn"),
                                   QStringLiteral("abu"),  QStringLiteral("le"),    QStringLiteral("la")};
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

char16_t asciiLower(char16_t u)
{
    return u >= u'A' && u <= u'Z' ? char16_t(u + ('a' - 'A')) : u;
}

// The first letter of each of allTitles(), for the test that begins makes
// first: `plain` for an ASCII letter other than "I".
struct TitleHead {
    char16_t lower;
    bool plain;
};

const std::vector<TitleHead>& titleHeads()
{
    static const std::vector<TitleHead> heads = [] {
        std::vector<TitleHead> out;
        for (const QString& title : allTitles()) {
            const char16_t b = title.front().unicode();
            out.push_back({asciiLower(b), b < 0x80 && b != u'I'});
        }
        return out;
    }();
    return heads;
}

// The work text keeps no blank at its end once trimmed; a word "followed by
// a blank" must still be found when it ends the text ("Frau Dr.").
bool begins(const QString& work, const QString& word, bool blankAfter = false)
{
    if (word.isEmpty())
        return false;
    // Most words differ at once: two plain ASCII first letters other than
    // "I" (which the Turkic languages lower otherwise) lower alike in every
    // language.
    const char16_t a = work.isEmpty() ? u' ' : work.front().unicode();
    const char16_t b = word.front().unicode();
    if (a < 0x80 && b < 0x80 && a != u'I' && b != u'I' && asciiLower(a) != asciiLower(b))
        return false;
    // Such letters also lower one for one, so while both texts hold them,
    // the first pair that differs decides.
    for (qsizetype k = 1; k < work.size() && k < word.size(); ++k) {
        const char16_t c = work[k].unicode();
        const char16_t d = word[k].unicode();
        if (c >= 0x80 || d >= 0x80 || c == u'I' || d == u'I')
            break;
        if (asciiLower(c) != asciiLower(d))
            return false;
    }
    // The word followed by a blank, built only for a word that may match.
    if (blankAfter)
        return begins(work, word + QLatin1Char(' '));
    // A word of plain ASCII that ends within the work never reaches the
    // blank: the work serves as it is.
    bool ascii = word.size() < work.size();
    for (qsizetype i = 0; ascii && i < word.size(); ++i)
        ascii = word[i].unicode() < 0x80;
    return JavaString::lowerCaseStartsWith(ascii ? work : work + QLatin1Char(' '), word);
}

QString cut(const QString& work, qsizetype length)
{
    return JavaString::trim(work.size() <= length ? QStringLiteral("") : work.mid(length));
}

// Calls `take(begin, end)` for each word: the pieces between blanks, each
// trimmed, empty ones left out.
template <typename Take> void forEachWord(const QString& text, Take take)
{
    const qsizetype size = text.size();
    qsizetype from = 0;
    while (from <= size) {
        qsizetype blank = text.indexOf(QLatin1Char(' '), from);
        if (blank < 0)
            blank = size;
        qsizetype begin = from;
        qsizetype end = blank;
        while (begin < end && text.at(begin).unicode() <= 0x20)
            ++begin;
        while (end > begin && text.at(end - 1).unicode() <= 0x20)
            --end;
        if (begin < end && !take(begin, end))
            return;
        from = blank + 1;
    }
}

QStringList splitWords(const QString& text)
{
    QStringList words;
    forEachWord(text, [&](qsizetype begin, qsizetype end) {
        words += text.mid(begin, end - begin);
        return true;
    });
    return words;
}

// How many words splitWords gives, counted up to `limit`.
qsizetype wordCount(const QString& text, qsizetype limit)
{
    qsizetype count = 0;
    forEachWord(text, [&](qsizetype, qsizetype) { return ++count < limit; });
    return count;
}

// The first of splitWords' words (null when there is none) and whether
// there are at least `count` of them.
QString firstWord(const QString& text, qsizetype count, bool& enough)
{
    QString first;
    qsizetype seen = 0;
    forEachWord(text, [&](qsizetype begin, qsizetype end) {
        if (seen++ == 0)
            first = text.mid(begin, end - begin);
        return seen < count;
    });
    enough = seen >= count;
    return first;
}

// What a form field's label says its value is. "Name", "Nom", "Naam" are
// the last name next to a first-name field and the whole name alone;
// "Nome" and "Nombre" are the first name next to a surname field.
enum class LabelKind { None, First, Last, FullOrFirst, FullOrLast, Full, Combined, Salutation, Title };

// The kind of a single label, from the label table the parser shares.
LabelKind kindOfLabel(const QString& normalizedLabel)
{
    using Concept = FieldLabelTable::Concept;
    switch (FieldLabelTable::wholeLabel(normalizedLabel)) {
    case Concept::FirstName:
        return LabelKind::First;
    case Concept::LastName:
        return LabelKind::Last;
    case Concept::GivenOrFull:
        return LabelKind::FullOrFirst;
    case Concept::Name:
        return LabelKind::FullOrLast;
    case Concept::FullName:
    case Concept::Contact:
        return LabelKind::Full;
    case Concept::FullNameReversed:
    case Concept::Combined:
        return LabelKind::Combined;
    case Concept::Salutation:
        return LabelKind::Salutation;
    case Concept::Title:
        return LabelKind::Title;
    default:
        return LabelKind::None;
    }
}

bool isNamePart(LabelKind kind)
{
    return kind == LabelKind::First || kind == LabelKind::Last || kind == LabelKind::FullOrFirst ||
           kind == LabelKind::FullOrLast || kind == LabelKind::Full || kind == LabelKind::Combined;
}

// The kind of a whole label; bilingual and combined labels ("Prénom / First
// name", "Vorname / Nachname", "Anrede/Titel") are read part by part. A
// first-name part before a last-name part makes the field the whole name;
// `reversed` tells that the label names the last name first.
LabelKind classifyLabel(const QString& rawLabel, bool& reversed)
{
    reversed = false;
    const QString label = FieldLabelTable::normalize(rawLabel);
    if (label.isEmpty() || label.size() > 40)
        return LabelKind::None;
    const LabelKind whole = kindOfLabel(label);
    if (whole != LabelKind::None) {
        // Names written surname first ("Név: Tóth Gábor").
        reversed = FieldLabelTable::wholeLabel(label) == FieldLabelTable::Concept::FullNameReversed;
        return whole;
    }
    const QStringList parts = FieldLabelTable::labelParts(label);
    if (parts.size() < 2)
        return LabelKind::None;
    bool first = false, last = false, firstOrFull = false, lastOrFull = false, full = false, salutation = false;
    bool title = false;
    bool seenName = false;
    for (const QString& part : parts) {
        const LabelKind kind = kindOfLabel(part);
        if (kind == LabelKind::None)
            return LabelKind::None;
        if (!seenName && (kind == LabelKind::Last || kind == LabelKind::FullOrLast))
            reversed = true;
        seenName = seenName || isNamePart(kind);
        first = first || kind == LabelKind::First;
        last = last || kind == LabelKind::Last;
        firstOrFull = firstOrFull || kind == LabelKind::FullOrFirst;
        lastOrFull = lastOrFull || kind == LabelKind::FullOrLast;
        full = full || kind == LabelKind::Full || kind == LabelKind::Combined;
        salutation = salutation || kind == LabelKind::Salutation;
        title = title || kind == LabelKind::Title;
    }
    // "Vorname / Nachname" and "Name, Vorname" ask for both; "Nom / Last
    // name" and "Prénom / First name" say one thing twice.
    if ((first || firstOrFull) && (last || lastOrFull))
        return LabelKind::Combined;
    reversed = false;
    if (full)
        return LabelKind::Full;
    if (first)
        return LabelKind::First;
    if (last)
        return LabelKind::Last;
    if (firstOrFull)
        return LabelKind::FullOrFirst;
    if (lastOrFull)
        return LabelKind::FullOrLast;
    if (salutation)
        return LabelKind::Salutation;
    return title ? LabelKind::Title : LabelKind::None;
}

// Whether a label ("Kontakt", "Von") stands before a person; the label
// table is fixed, and both runs of the step ask about the same labels.
bool namesPerson(const QString& label)
{
    thread_local RecentAnswers<bool> recent;
    return recent.answer(label, [&] { return FieldLabelTable::isPersonConcept(FieldLabelTable::conceptOf(label)); });
}

// Salutations and titles that form fields hold besides the fixed lists.
bool isFormSalutationWord(const QString& word)
{
    static const QSet<QString> words{
        QStringLiteral("ms"),      QStringLiteral("ms."),     QStringLiteral("miss"),    QStringLiteral("mx"),
        QStringLiteral("mx."),     QStringLiteral("dr"),      QStringLiteral("dr."),     QStringLiteral("prof"),
        QStringLiteral("prof."),   QStringLiteral("sir"),     QStringLiteral("dame"),    QStringLiteral("lady"),
        QStringLiteral("lord"),    QStringLiteral("rev"),     QStringLiteral("rev."),    QStringLiteral("m."),
        QStringLiteral("mme"),     QStringLiteral("mme."),    QStringLiteral("mlle"),    QStringLiteral("monsieur"),
        QStringLiteral("madame"),  QStringLiteral("mademoiselle"), QStringLiteral("herrn"), QStringLiteral("fr."),
        QStringLiteral("mag."),    QStringLiteral("mag.a"),   QStringLiteral("ing."),    QStringLiteral("di"),
        QStringLiteral("dipl.-ing."), QStringLiteral("dipl.-kfm."), QStringLiteral("dr.-ing."), QStringLiteral("ddr."),
        QStringLiteral("sr."),     QStringLiteral("sr"),      QStringLiteral("sra."),    QStringLiteral("sra"),
        QStringLiteral("srta."),   QStringLiteral("señor"),   QStringLiteral("señora"),  QStringLiteral("don"),
        QStringLiteral("doña"),    QStringLiteral("sig."),    QStringLiteral("sig.ra"),  QStringLiteral("signor"),
        QStringLiteral("signora"), QStringLiteral("dott."),   QStringLiteral("dott.ssa"), QStringLiteral("avv."),
        QStringLiteral("arch."),   QStringLiteral("dhr."),    QStringLiteral("mevr."),   QStringLiteral("heer"),
        QStringLiteral("de heer"), QStringLiteral("mevrouw"), QStringLiteral("ir."),     QStringLiteral("drs."),
        QStringLiteral("pan"),     QStringLiteral("pani"),    QStringLiteral("herr"),    QStringLiteral("frau"),
        QStringLiteral("mr"),      QStringLiteral("mr."),     QStringLiteral("mrs"),     QStringLiteral("mrs.")};
    return words.contains(JavaString::toLowerCase(word));
}

// A form field's value as a name part: letters, no digits or addresses,
// not a placeholder such as "(none)" or "-".
bool isNameValue(const QString& value, int maxWords)
{
    if (value.isEmpty() || value.startsWith(QLatin1Char('(')) || value.startsWith(QLatin1Char('[')))
        return false;
    bool letter = false;
    for (const QChar c : value) {
        if (c.isDigit() || c == QLatin1Char('@') || c == QLatin1Char(':'))
            return false;
        letter = letter || c.isLetter();
    }
    return letter && wordCount(value, maxWords + 1) <= maxWords;
}

QString joinParts(const QStringList& parts)
{
    QStringList kept;
    for (const QString& part : parts) {
        const QString t = JavaString::trim(part);
        if (!t.isEmpty())
            kept += t;
    }
    return kept.join(QLatin1Char(' '));
}

// Folded to plain lower-case letters ("Fernández" -> "fernandez").
QString foldAccents(const QString& word)
{
    QString folded;
    for (const QChar c : JavaString::toLowerCase(word).normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    return folded;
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
    std::lock_guard<std::mutex> lock(salutationMutex());
    // Every parse sets the list; an unchanged one stays the same list, so
    // the titles split by it stay valid.
    if (*salutationSlot() != list)
        salutationSlot() = std::make_shared<const QStringList>(std::move(list));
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

namespace {

// What splitAcademicTitle gives for a text: the rest and what it stores.
struct TitleSplit {
    QString rest;
    bool stored = false; // false for a text that is only a "Diplom" prefix
    QString salutation;
    QString title;
    QString line;
    bool found = false;
};

TitleSplit splitTitleOnce(const QString& text, const QStringList& salutationList);

} // namespace

QString PersonNameParser::splitAcademicTitle(const QString& text, FirstNameSalutation& name)
{
    if (text.isNull())
        return QString();
    // The split depends on the text and the salutation list alone; the
    // steps and both runs of the name step split the same lines. The
    // answers are kept while the list stays the same.
    thread_local RecentAnswers<TitleSplit> recent;
    thread_local std::shared_ptr<const QStringList> recentFor;
    std::shared_ptr<const QStringList> list;
    {
        std::lock_guard<std::mutex> lock(salutationMutex());
        list = salutationSlot();
    }
    if (list != recentFor) {
        recent = RecentAnswers<TitleSplit>();
        recentFor = list;
    }
    const TitleSplit* known = recent.find(text);
    const TitleSplit split = known ? *known : splitTitleOnce(text, *list);
    if (!known)
        recent.add(text, split);
    if (split.stored) {
        name.setSalutation(split.salutation);
        name.setTitle(split.title);
        name.setSalutationLine(split.line);
        name.found = split.found;
    }
    return split.rest;
}

namespace {

TitleSplit splitTitleOnce(const QString& text, const QStringList& salutationList)
{
    TitleSplit split;
    QString work = text + QLatin1Char(' ');
    QString line;
    QString titleText;
    bool found = false;

    if (JavaString::lowerCaseStartsWith(work, kSalutationPrefix)) {
        line += kSalutationPrefixWord + QLatin1Char(' ');
        work = cut(work, kSalutationPrefix.size());
        found = true;
    }
    // "Herrn" is how a letter's address writes "Herr".
    const bool herrn = !found && begins(work, QStringLiteral("Herrn "));
    if (herrn) {
        line += kSalutationPrefixWord + QLatin1Char(' ') + QLatin1Char(' ');
        work = cut(work, 6);
        found = true;
    }
    // "mr. Eline Kuipers": the Dutch law degree, written small, is a title
    // that is dropped; "Mr." is the English salutation.
    const bool dutchMaster = !found && work.startsWith(QLatin1String("mr. "));
    if (dutchMaster) {
        work = cut(work, 4);
        found = true;
    }
    for (const QString& word : salutationList) {
        if (herrn || dutchMaster)
            break;
        if (begins(work, word, true)) {
            line += word + QLatin1Char(' ') + QLatin1Char(' ');
            work = cut(work, word.size() + 1);
            found = true;
            break;
        }
    }
    const QString salutationWord = line;

    const QStringList& suffixes = FbTable::entries();
    const QStringList& all = allTitles();
    const std::vector<TitleHead>& heads = titleHeads();
    bool took = true;
    while (took) {
        took = false;
        const char16_t head = work.isEmpty() ? u' ' : work.front().unicode();
        for (qsizetype k = 0; k < all.size(); ++k) {
            // The first-letter test of begins, without the call, for the
            // many titles the work cannot begin with.
            if (!took && head < 0x80 && head != u'I' && heads[k].plain && asciiLower(head) != heads[k].lower)
                continue;
            const QString& title = all.at(k);
            if (!begins(work, title))
                continue;
            // Only the German titles join the salutation ("Frau Dr."); the
            // others are cut off the name and dropped, so the salutation
            // stays the one the first name gives ("Frau", not "Frau Mgr.").
            const bool greeted = titles().contains(title);
            if (greeted) {
                line += title;
                titleText += title;
            }
            work = cut(work, title.size());
            took = true;
            found = true;
            bool suffix = true;
            while (suffix) {
                suffix = false;
                for (const QString& entry : suffixes) {
                    if (!begins(work, entry))
                        continue;
                    if (greeted) {
                        line += entry + QLatin1Char(' ');
                        titleText += entry + QLatin1Char(' ');
                    }
                    work = cut(work, entry.size());
                    suffix = true;
                }
            }
        }
    }

    const bool diplomaPrefix = JavaString::lowerCaseStartsWith(work, kDiplomaPrefix);
    if (diplomaPrefix || JavaString::lowerCaseStartsWith(work, kDiplom)) {
        const QString prefix = diplomaPrefix ? kDiplomaPrefix : kDiplom;
        if (work.size() == prefix.size())
            return split;
        const QString word = PersonNameParser::diplomaTitleEnd(work, prefix, int(prefix.size()));
        line += word + QLatin1Char(' ');
        titleText += word;
        work = cut(work, word.size());
        found = true;
    }

    split.stored = true;
    split.salutation = salutationWord;
    split.title = titleText;
    split.line = line;
    split.found = found;
    split.rest = JavaString::trim(work);
    return split;
}

} // namespace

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
    return splitFullName(text, name, false);
}

bool PersonNameParser::splitFullName(const QString& text, FirstNameSalutation& name, bool twoSurnames)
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
    // Spanish and Portuguese names end in two surnames, and the table knows
    // many of them as given names too ("Martínez", "Ruiz", "Quintana").
    // Four words are two given names and two surnames; of three, the middle
    // one is a surname when the table does not know it, when it has a
    // patronymic ending ("-ez", "-iz", "-az", "-oz"), or when the table
    // gives it the other gender than the first name ("Álvaro Quintana
    // Robles", "Luciana Becker Schmitt"); "Ana Maria Vidal" keeps two
    // given names.
    if (twoSurnames) {
        const qsizetype n = words.size();
        bool plain = true;
        for (const QString& w : words)
            plain = plain && !isInitial(w) && w.at(0).isUpper();
        bool givenLead = plain;
        for (qsizetype k = 0; givenLead && k < n - 2; ++k)
            givenLead = !FirstNameTable::genderOf(words.at(k)).isNull();
        const QString middle = JavaString::toLowerCase(foldAccents(words.at(n - 2)));
        static const QSet<QString> givenInZ{QStringLiteral("beatriz"), QStringLiteral("luz"), QStringLiteral("cruz")};
        const bool patronymic = middle.size() > 3 && middle.endsWith(QLatin1Char('z')) &&
                                QStringLiteral("aeiou").contains(middle.at(middle.size() - 2)) &&
                                !givenInZ.contains(middle);
        const QString middleGender = FirstNameTable::genderOf(words.at(n - 2));
        const QString firstGender = FirstNameTable::genderOf(words.at(0));
        const auto decided = [](const QString& g) { return g == QLatin1String("m") || g == QLatin1String("w"); };
        const bool otherGender = decided(middleGender) && decided(firstGender) && middleGender != firstGender;
        if (givenLead && (n == 4 || middleGender.isNull() || patronymic || otherGender)) {
            name.setFirstName(words.mid(0, n - 2).join(QLatin1Char(' ')));
            name.setLastName(words.mid(n - 2).join(QLatin1Char(' ')));
            return true;
        }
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

namespace {

// Each line trimmed and in lower case, for the checks of the text's language.
QStringList loweredLines(const TextLines& lines)
{
    QStringList out;
    out.reserve(lines.size());
    for (int i = 0; i < lines.size(); ++i)
        out += JavaString::toLowerCase(JavaString::trim(lines.getLine(i)->getText()));
    return out;
}

bool surnameFirstIn(const QStringList& lowered);

bool twoSurnamesIn(const QStringList& lowered)
{
    static const QSet<QString> domains{
        QStringLiteral("es"), QStringLiteral("mx"), QStringLiteral("ar"), QStringLiteral("cl"), QStringLiteral("co"),
        QStringLiteral("pe"), QStringLiteral("uy"), QStringLiteral("ve"), QStringLiteral("ec"), QStringLiteral("bo"),
        QStringLiteral("py"), QStringLiteral("cr"), QStringLiteral("gt"), QStringLiteral("hn"), QStringLiteral("sv"),
        QStringLiteral("ni"), QStringLiteral("pa"), QStringLiteral("do"), QStringLiteral("cu"), QStringLiteral("pt"),
        QStringLiteral("br")};
    static const QSet<QString> countries{
        QStringLiteral("españa"),    QStringLiteral("espana"),    QStringLiteral("spain"),     QStringLiteral("espanya"),
        QStringLiteral("méxico"),    QStringLiteral("mexico"),    QStringLiteral("argentina"), QStringLiteral("chile"),
        QStringLiteral("colombia"),  QStringLiteral("perú"),      QStringLiteral("peru"),      QStringLiteral("uruguay"),
        QStringLiteral("venezuela"), QStringLiteral("ecuador"),   QStringLiteral("bolivia"),   QStringLiteral("paraguay"),
        QStringLiteral("guatemala"), QStringLiteral("honduras"),  QStringLiteral("el salvador"),
        QStringLiteral("nicaragua"), QStringLiteral("costa rica"), QStringLiteral("panamá"),   QStringLiteral("panama"),
        QStringLiteral("cuba"),      QStringLiteral("república dominicana"), QStringLiteral("portugal"),
        QStringLiteral("brasil"),    QStringLiteral("brazil")};
    // A closing formula of those languages tells it where nothing else does.
    static const QStringList closings{
        QStringLiteral("un saludo"),      QStringLiteral("saludos"),     QStringLiteral("atentamente"),
        QStringLiteral("un abrazo"),      QStringLiteral("salutacions"), QStringLiteral("atenciosamente"),
        QStringLiteral("cumprimentos"),   QStringLiteral("melhores cumprimentos"), QStringLiteral("abraços")};
    for (const QString& text : lowered) {
        if (countries.contains(text))
            return true;
        // Without a comma the last part is the whole (trimmed) line.
        const qsizetype comma = text.lastIndexOf(QLatin1Char(','));
        if (comma >= 0 && countries.contains(JavaString::trim(text.mid(comma + 1))))
            return true;
        if (text.size() < 40 && text.count(QLatin1Char(' ')) < 4)
            for (const QString& closing : closings)
                if (text.startsWith(closing))
                    return true;
        // The country part of e-mail and web addresses: a dot after a
        // letter or digit, then the code, then no further name character.
        for (qsizetype dot = text.indexOf(QLatin1Char('.')); dot >= 0; dot = text.indexOf(QLatin1Char('.'), dot + 1)) {
            if (dot == 0 || !text.at(dot - 1).isLetterOrNumber())
                continue;
            qsizetype end = dot + 1;
            while (end < text.size() && text.at(end).isLetter() && text.at(end).unicode() < 128)
                ++end;
            if (end - dot - 1 != 2 || !domains.contains(text.mid(dot + 1, 2)))
                continue;
            if (end < text.size() &&
                (text.at(end).isLetterOrNumber() || text.at(end) == QLatin1Char('.') || text.at(end) == QLatin1Char('-') ||
                 text.at(end) == QLatin1Char('@')))
                continue;
            // A host name before it ("muster.es", "info@muster.com.mx").
            qsizetype start = dot;
            while (start > 0 && (text.at(start - 1).isLetterOrNumber() || text.at(start - 1) == QLatin1Char('-') ||
                                 text.at(start - 1) == QLatin1Char('.') || text.at(start - 1) == QLatin1Char('@')))
                --start;
            if (dot - start >= 2)
                return true;
        }
    }
    return false;
}

} // namespace

bool PersonNameParser::usesTwoSurnames(const TextLines& lines)
{
    return twoSurnamesIn(loweredLines(lines));
}

QString PersonNameParser::dropNickname(const QString& text)
{
    static const QString opening = QStringLiteral("\"\u201C\u201E\u00AB'\u2018(");
    static const QString closing = QStringLiteral("\"\u201D\u201C\u00BB'\u2019)");
    const QStringList words = splitWords(text);
    if (words.size() < 3)
        return text;
    QStringList kept;
    bool dropped = false;
    for (qsizetype k = 0; k < words.size(); ++k) {
        const QString& w = words.at(k);
        const bool inner = k > 0 && k < words.size() - 1;
        if (inner && w.size() > 2 && opening.contains(w.front()) && closing.contains(w.back()) && w.at(1).isLetter()) {
            dropped = true;
            continue;
        }
        kept += w;
    }
    return dropped ? kept.join(QLatin1Char(' ')) : text;
}

bool PersonNameParser::takeLabelledFields(TextLines& lines)
{
    struct Field {
        ClassifiedLine* line;
        LabelKind kind;
        bool reversed;
        QString value;
    };
    std::vector<Field> fields;
    bool hasFirst = false, hasLast = false;
    for (int i = 0; i < lines.size(); ++i) {
        ClassifiedLine* line = lines.getLine(i);
        if (!line->isUndefined())
            continue;
        const QString text = JavaString::trim(line->getText());
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            continue;
        // The label table is fixed: both runs of the step, and the lines
        // of one form, ask about the same labels.
        struct Label {
            LabelKind kind;
            bool reversed;
        };
        thread_local RecentAnswers<Label> recentLabels;
        const QString rawLabel = text.left(colon);
        const Label* known = recentLabels.find(rawLabel);
        Label label{LabelKind::None, false};
        if (known) {
            label = *known;
        } else {
            label.kind = classifyLabel(rawLabel, label.reversed);
            recentLabels.add(rawLabel, label);
        }
        const LabelKind kind = label.kind;
        const bool reversed = label.reversed;
        const QString value = JavaString::trim(text.mid(colon + 1));
        if (kind == LabelKind::None || value.isEmpty())
            continue;
        fields.push_back({line, kind, reversed, value});
        hasFirst = hasFirst || kind == LabelKind::First;
        hasLast = hasLast || kind == LabelKind::Last;
    }
    // "Nome" beside "Cognome" is the first name, "Name" beside "Vorname"
    // the last name; alone, each holds the whole name.
    for (Field& f : fields)
        if (f.kind == LabelKind::FullOrFirst)
            f.kind = hasLast ? LabelKind::First : LabelKind::Full;
    hasFirst = hasFirst || std::any_of(fields.begin(), fields.end(), [](const Field& f) { return f.kind == LabelKind::First; });
    bool hasSalutation = false, hasName = false;
    for (Field& f : fields) {
        if (f.kind == LabelKind::FullOrLast)
            f.kind = hasFirst ? LabelKind::Last : LabelKind::Full;
        hasSalutation = hasSalutation || f.kind == LabelKind::Salutation || f.kind == LabelKind::Title;
        hasName = hasName || f.kind == LabelKind::First || f.kind == LabelKind::Last || f.kind == LabelKind::Combined;
    }
    // A lone "Name:" field is left to the walk over the lines, which reads
    // it as any other name line.
    if (!hasName && !(hasSalutation && std::any_of(fields.begin(), fields.end(),
                                                   [](const Field& f) { return f.kind == LabelKind::Full; })))
        return false;

    FirstNameSalutation taken;
    taken.labelled = true;
    taken.found = true;
    std::vector<ClassifiedLine*> used;
    QStringList salutationWords, titleWords;
    FirstNameSalutation titles;
    for (const Field& f : fields) {
        if (isKilled())
            return false;
        switch (f.kind) {
        case LabelKind::First:
        case LabelKind::Last: {
            if (!taken.firstName().isEmpty() && f.kind == LabelKind::First)
                break;
            if (!taken.lastName().isEmpty() && f.kind == LabelKind::Last)
                break;
            const QString value = JavaString::trim(splitAcademicTitle(f.value, titles));
            if (!isNameValue(value, 4) || holdsLegalForm(value))
                break;
            if (f.kind == LabelKind::First) {
                taken.setFirstName(value);
                if (!taken.line) {
                    taken.line = f.line;
                    taken.text = value;
                }
            } else {
                taken.setLastName(value);
                taken.line = f.line;
                taken.text = value;
            }
            used.push_back(f.line);
            break;
        }
        case LabelKind::Full:
        case LabelKind::Combined: {
            if (!taken.firstName().isEmpty() || !taken.lastName().isEmpty() || !m_namePattern)
                break;
            FirstNameSalutation whole;
            const QString rest = dropNickname(JavaString::trim(splitAcademicTitle(f.value, titles)));
            if (!isNameValue(rest, 5) || holdsLegalForm(rest))
                break;
            const RegexMatch match = m_namePattern->search(rest, 0, this);
            if (!match.hasMatch())
                break;
            const QStringList words = splitWords(match.captured(0));
            // "Nombre y apellidos", "Nome e apelidos": the label says the
            // name ends in two surnames.
            const QString labelText = JavaString::toLowerCase(f.line->getText().section(QLatin1Char(':'), 0, 0));
            const bool surnames = labelText.contains(QLatin1String("apellidos")) ||
                                  labelText.contains(QLatin1String("apelidos"));
            if (f.reversed && !match.captured(0).contains(QLatin1Char(',')) && words.size() >= 2) {
                whole.setLastName(words.at(0));
                whole.setFirstName(words.mid(1).join(QLatin1Char(' ')));
            } else if (surnames && words.size() >= 3 && !match.captured(0).contains(QLatin1Char(','))) {
                whole.setFirstName(words.mid(0, words.size() - 2).join(QLatin1Char(' ')));
                whole.setLastName(words.mid(words.size() - 2).join(QLatin1Char(' ')));
            } else if (!splitFullName(match.captured(0), whole, usesTwoSurnames(lines))) {
                break;
            }
            taken.setFirstName(whole.firstName());
            taken.setLastName(whole.lastName());
            taken.line = f.line;
            taken.text = rest;
            used.push_back(f.line);
            break;
        }
        case LabelKind::Salutation:
        case LabelKind::Title: {
            // Only a value that is a salutation or title ("Title: Head of
            // Sales" is a job title).
            FirstNameSalutation probe;
            const QString rest = splitAcademicTitle(f.value, probe);
            const QStringList unknown = splitWords(rest.isNull() ? f.value : rest);
            if (!std::all_of(unknown.begin(), unknown.end(), isFormSalutationWord))
                break;
            if (f.kind == LabelKind::Salutation)
                salutationWords += f.value;
            else
                titleWords += f.value;
            used.push_back(f.line);
            break;
        }
        default:
            break;
        }
    }
    if ((taken.lastName().isEmpty() && taken.firstName().isEmpty()) || isKilled())
        return false;
    taken.firstNameOnly = taken.lastName().isEmpty();

    // Salutation and titles as the walk over the lines would have split them
    // from "Frau Mag. ..." ; words the fixed lists lack stay in the line.
    FirstNameSalutation parts;
    const QString rest = JavaString::trim(splitAcademicTitle(joinParts(salutationWords), parts));
    const QString titleText = joinParts({parts.title(), titles.title(), joinParts(titleWords)});
    const QString line = joinParts({parts.salutationLine(), rest, titles.salutationLine(), joinParts(titleWords)});
    taken.setSalutation(parts.salutation());
    taken.setSalutation(titles.salutation());
    taken.setTitle(titleText);
    taken.setSalutationLine(line);
    name = taken;
    for (ClassifiedLine* l : used)
        lines.setCode(l, ClassifiedLine::Name);
    return true;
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

    // A pasted web form names its fields; their labels outrank any guess.
    if (takeLabelledFields(lines)) {
        name.getSalutation();
        return;
    }
    const QStringList lowered = loweredLines(lines);
    const bool twoSurnames = twoSurnamesIn(lowered);
    const bool surnameFirst = surnameFirstIn(lowered);

    // A line whose first name the table does not know is taken only when no
    // line with a known first name (or a salutation or title) follows, and
    // only while no company is known: then the stage makes it the company,
    // and otherwise it would only give a doubtful name ("Kanton Aargau").
    FirstNameSalutation fallback;
    ClassifiedLine* fallbackLine = nullptr;
    // A person a label names ("Geschäftsführer: ...", "Von: ...") is taken
    // only when the text names no sender of its own: the signer of a mail
    // comes before the managing director its imprint lines name.
    FirstNameSalutation deferred;
    ClassifiedLine* deferredLine = nullptr;
    bool senderSeen = false;
    bool accepted = false;
    const auto isKnownPerson = [this, twoSurnames, &lines](int index, const QString& rest) {
        if (!m_namePattern || holdsLegalForm(rest) || isPlaceLine(lines, index, rest) || endsInSmallWord(rest) ||
            opensWithAbbreviation(rest))
            return false;
        const RegexMatch match = m_namePattern->search(dropNickname(rest), 0, this);
        FirstNameSalutation probe;
        return match.hasMatch() && wordCount(rest, 2) >= 2 && !endsInSmallWord(match.captured(0)) &&
               splitFullName(match.captured(0), probe, twoSurnames) &&
               !FirstNameTable::genderOf(probe.firstName()).isNull();
    };
    // The line right after a closing formula is the sender's name, even
    // where the first-name table does not know the first name.
    bool afterClosing = false;
    for (int i = 0; i < lines.size() && !isKilled(); ++i) {
        ClassifiedLine* line = lines.getLine(i);
        const QString original = JavaString::trim(line->getText());
        const bool signedOff = afterClosing;
        afterClosing = isClosingLine(original);
        if (!line->isUndefined())
            continue;
        const LabelledLines::Split split = LabelledLines::split(original);
        const bool colonLabel = split.found && split.separator == QLatin1Char(':') && !split.value.isEmpty();
        const bool personLabel = colonLabel && namesPerson(split.label);
        QString text = personLabel ? split.value : HiddenPatternExtractor::cutLeadingNoise(original);
        if (text.isNull())
            continue;
        // "Ordered by: Gemma Oakley, ...": a label the noise list lacks
        // still goes before the person it names.
        if (colonLabel && !personLabel && text.startsWith(split.label))
            text = split.value;
        bool byRole = colonLabel && !personLabel;
        const QString afterRole = afterRoleLabel(text);
        if (!afterRole.isNull())
            text = afterRole;
        // "Von: Gökhan Yıldırım <g.yildirim@...>": the name an address is
        // shown with is a person's.
        const qsizetype angle = text.indexOf(QLatin1Char('<'));
        const bool mailName = angle > 0 && text.indexOf(QLatin1Char('@'), angle) > angle;
        // Such a name stands in a mail's header or a quote; a signature
        // of the text comes first.
        if (mailName) {
            text = JavaString::trim(text.left(angle)).remove(QLatin1Char('"')).remove(QLatin1Char('\''));
            byRole = true;
        }
        text = cutRoleAfterComma(dropLeadingRole(fromInnerTitle(text)));
        FirstNameSalutation candidate;
        candidate.line = line;
        candidate.text = text;
        const QString rest = splitAcademicTitle(text, candidate);
        if (JavaString::trim(rest).isEmpty())
            continue;
        if (signedOff && !byRole && isSignature(i, JavaString::trim(rest), lines, candidate, twoSurnames)) {
            if (surnameFirst)
                readSurnameFirst(candidate);
            name = candidate;
            name.labelled = true;
            lines.setCode(line, ClassifiedLine::Name);
            accepted = true;
            break;
        }
        if (m_mode == 2 && !candidate.found && !mailName) {
            senderSeen = senderSeen || (!byRole && isKnownPerson(i, JavaString::trim(rest)));
            continue;
        }
        // A lone word is a name only with a salutation or title, or after a
        // label such as "Name:"; otherwise it is a heading ("Impressum"), a
        // department or a signed-off first name, and a real name line may
        // still follow.
        const bool labelled = text.size() < original.size();
        if (!candidate.found && !labelled && wordCount(rest, 2) == 1)
            continue;
        if (!m_namePattern)
            break;
        if (holdsLegalForm(rest) || (!candidate.found && isPlaceLine(lines, i, rest)))
            continue;
        const RegexMatch match = m_namePattern->search(dropNickname(rest), 0, this);
        // Salutation and line are taken over only with an accepted name, so
        // a refused line leaves nothing behind.
        if (!match.hasMatch() || !splitFullName(match.captured(0), candidate, twoSurnames))
            continue;
        // "Tea house", "Dane rejestrowe": a name does not end in a word
        // written small; "ZI Les Paluds" opens with an abbreviation.
        const QString matched = match.captured(0);
        if (!candidate.found && (endsInSmallWord(rest) || opensWithAbbreviation(rest) ||
                                 endsInSmallWord(matched) || opensWithAbbreviation(matched) ||
                                 (matched != rest && isPlaceLine(lines, i, JavaString::trim(matched)))))
            continue;
        if (surnameFirst)
            readSurnameFirst(candidate);
        // A role on the next line makes a person of a name whose first name
        // the table does not know ("Ji-hoon Park" above "Senior Manager").
        const bool roleBelow = m_mode == 1 && !byRole && i + 1 < lines.size() &&
                               lines.getLine(i + 1)->isUndefined() && isRoleLine(lines.getLine(i + 1)->getText());
        // The recipient line at the head of a bare postal address stands
        // above the company's line ("Wanjiru Kamau" / "Savannah Agritech
        // Ltd"): a name of two or three words there is a person's, whatever
        // its first name. Headings of pages and listings ("Contact Us") come
        // with labelled lines, phone numbers or web addresses.
        const bool companyBelow = m_mode == 1 && !byRole && !labelled && isFirstTextLine(lines, i) &&
                                  isBarePostalAddress(lines) &&
                                  i + 1 < lines.size() &&
                                  (lines.getLine(i + 1)->isUndefined() ||
                                   lines.getLine(i + 1)->getCode() == ClassifiedLine::Company) &&
                                  wordCount(matched, 4) <= 3 && matched == JavaString::trim(rest) &&
                                  holdsLegalForm(lines.getLine(i + 1)->getText());
        // A field labelled as a person ("Kontakt: ...") is one, too.
        const bool namedByLabel =
            ((personLabel && m_mode == 1) || mailName) && wordCount(matched, 2) >= 2;
        // "Blue Ridge Orthopedic Associates", "Grafikwerk Ostend": a company
        // word without a salutation or title makes no person of a line.
        // Two words are often a name whose surname ends like a company word
        // ("Chris Eubank"); the word counts on lines of three words or more.
        const bool companyWord = !candidate.found && !namedByLabel && wordCount(rest, 3) >= 3 &&
                                 CompanyRecognizer::holdsCompanyWord(rest);
        if (m_mode == 2 || candidate.found || roleBelow || namedByLabel || companyBelow ||
            (!companyWord && !FirstNameTable::genderOf(candidate.firstName()).isNull())) {
            if ((roleBelow || namedByLabel || companyBelow) && FirstNameTable::genderOf(candidate.firstName()).isNull())
                candidate.labelled = true;
            if (byRole) {
                if (!deferredLine) {
                    deferred = candidate;
                    deferredLine = line;
                }
                continue;
            }
            name = candidate;
            lines.setCode(line, ClassifiedLine::Name);
            accepted = true;
            break;
        }
        // After a role label only a known first name makes a person.
        if (!fallbackLine && !m_companyKnown && afterRole.isNull() && !byRole) {
            fallback = candidate;
            fallbackLine = line;
        }
    }
    if (!accepted && deferredLine && !(m_mode == 2 && senderSeen) && !isKilled()) {
        name = deferred;
        // A mail header line keeps its address for the e-mail step.
        if (!holdsMailAddress(deferredLine->getText()))
            lines.setCode(deferredLine, ClassifiedLine::Name);
    } else if (!accepted && fallbackLine && !isKilled()) {
        name = fallback;
        lines.setCode(fallbackLine, ClassifiedLine::Name);
    }
    name.getSalutation();
}

bool PersonNameParser::isBarePostalAddress(const TextLines& lines)
{
    static const std::shared_ptr<const Regex> other = Regex::compile(QStringLiteral(
        "@|www\\.|https?:|\\p{L}[ \\t]*:(?:[ \\t]*\\p{L}|[ \\t]*$)|(?<!\\d)(?:\\d[ ./()\\-]{0,2}){9}"));
    for (int k = 0; k < lines.size(); ++k)
        if (other->find(lines.getLine(k)->getText()))
            return false;
    return true;
}

bool PersonNameParser::isFirstTextLine(const TextLines& lines, int index)
{
    for (int k = 0; k < index; ++k)
        if (!JavaString::trim(lines.getLine(k)->getText()).isEmpty())
            return false;
    return true;
}

bool PersonNameParser::isClosingLine(const QString& text)
{
    // A greeting alone leaves nothing once its words are cut, also when two
    // languages stand side by side ("Met vriendelijke groeten / Bien
    // cordialement,"); a label alone ("Name:", "Invoice to:") is none.
    if (text.isEmpty() || text.endsWith(QLatin1Char(':')))
        return false;
    if (!text.contains(QLatin1String(" / ")))
        return HiddenPatternExtractor::cutLeadingNoise(text).isNull();
    for (const QString& part : text.split(QLatin1String(" / ")))
        if (!HiddenPatternExtractor::cutLeadingNoise(part).isNull())
            return false;
    return true;
}

bool PersonNameParser::isSignature(int index, const QString& rest, const TextLines& lines, FirstNameSalutation& name,
                                   bool twoSurnames) const
{
    // Two to four words of letters, no company, place, role or department.
    // A first name cut to its initial ("F. Albers") is the short sign-off
    // of a reply, not the signature that names the contact.
    const QStringList words = splitWords(rest);
    if (words.size() < 2 || words.size() > 4 || !m_namePattern || isInitial(words.first()))
        return false;
    for (const QChar c : rest)
        if (c.isDigit() || c == QLatin1Char('@') || c == QLatin1Char(':'))
            return false;
    if (holdsLegalForm(rest) || isPlaceLine(lines, index, rest) || JobTitleRecognizer::isJobTitleText(rest))
        return false;
    const RegexMatch match = m_namePattern->search(dropNickname(rest), 0, this);
    return match.hasMatch() && match.captured(0).size() == rest.size() &&
           splitFullName(match.captured(0), name, twoSurnames);
}

bool PersonNameParser::holdsMailAddress(const QString& text)
{
    const qsizetype angle = text.indexOf(QLatin1Char('<'));
    return angle >= 0 && text.indexOf(QLatin1Char('@'), angle) > angle;
}

QString PersonNameParser::dropLeadingRole(const QString& text)
{
    // "Dachdeckermeister René Kühnel": a trade or role written before the
    // name as one word.
    bool threeWords = false;
    const QString first = firstWord(text, 3, threeWords);
    // The first-name lookup first: it is far cheaper than the search for a
    // title, and a name line mostly starts with a first name.
    if (!threeWords || !FirstNameTable::genderOf(first).isNull() || !JobTitleRecognizer::isJobTitleText(first))
        return text;
    return splitWords(text).mid(1).join(QLatin1Char(' '));
}

bool PersonNameParser::endsInSmallWord(const QString& text)
{
    // "Hal C" (a hall and its letter) ends in no name either; inside a
    // name only its particles are written small ("Über die Domblick
    // Versicherungsgruppe" is a sentence's start).
    const QStringList words = splitWords(text);
    if (words.size() < 2)
        return false;
    const QString last = words.last();
    if (!last.isEmpty() && (last.at(0).isLower() || (last.size() == 1 && last.at(0).isLetter())))
        return true;
    static const QSet<QString> joiners{QStringLiteral("y"), QStringLiteral("i"), QStringLiteral("e"),
                                       QStringLiteral("und"), QStringLiteral("and")};
    for (qsizetype k = 1; k + 1 < words.size(); ++k) {
        const QString& w = words.at(k);
        if (!w.isEmpty() && w.at(0).isLower() && !particles().contains(w) && !joiners.contains(w))
            return true;
    }
    return false;
}

QString PersonNameParser::fromInnerTitle(const QString& text)
{
    // "Praxis für Kieferorthopädie Dr. Annette Brügger-Lenz": the name
    // begins at its title; words before it name the practice.
    static const QStringList needles = [] {
        QStringList out;
        for (const QString& title : titles())
            out += QLatin1Char(' ') + title;
        return out;
    }();
    // Each needle is a blank and a title's first letter, then the rest: a
    // text without such a pair holds none.
    static const QString firstLetters = [] {
        QString out;
        for (const QString& needle : needles)
            if (!out.contains(needle.at(1)))
                out += needle.at(1);
        return out;
    }();
    bool possible = false;
    for (qsizetype blank = text.indexOf(QLatin1Char(' ')); !possible && blank >= 0 && blank + 1 < text.size();
         blank = text.indexOf(QLatin1Char(' '), blank + 1))
        possible = firstLetters.contains(text.at(blank + 1));
    if (!possible)
        return text;
    for (const QString& needle : needles) {
        const qsizetype at = text.indexOf(needle);
        if (at <= 0)
            continue;
        // Only after a few words of letters: a label, a list number or a
        // sentence before the title leaves the line as it is.
        const QString before = text.left(at);
        if (wordCount(before, 6) > 5)
            return text;
        for (const QChar c : before)
            if (!c.isLetter() && c != QLatin1Char(' ') && c != QLatin1Char('-') && c != QLatin1Char('&'))
                return text;
        FirstNameSalutation probe;
        splitAcademicTitle(before, probe);
        if (probe.found)
            return text;
        return JavaString::trim(text.mid(at + 1));
    }
    return text;
}

bool PersonNameParser::opensWithAbbreviation(const QString& text)
{
    const QStringList words = splitWords(text);
    if (words.size() < 2 || words.first().size() > 3 || isInitial(words.first()))
        return false;
    for (const QChar c : words.first())
        if (!c.isUpper())
            return false;
    return words.first().size() >= 2;
}

bool PersonNameParser::isRoleLine(const QString& text)
{
    const QString t = JavaString::trim(text);
    // A line that opens with a known first name is a name line with a role.
    bool any = false;
    const QString first = firstWord(t, 1, any);
    if (any && !FirstNameTable::genderOf(first).isNull())
        return false;
    if (t.isEmpty() || t.size() > 60 || t.count(QLatin1Char(' ')) > 5 || holdsLegalForm(t) ||
        t.endsWith(QLatin1Char('!')) || t.endsWith(QLatin1Char('?')) || t.endsWith(QLatin1Char('.')))
        return false;
    for (const QChar c : t)
        if (c.isDigit() || c == QLatin1Char('@') || c == QLatin1Char(':'))
            return false;
    return JobTitleRecognizer::isJobTitleText(t);
}

namespace {

bool surnameFirstIn(const QStringList& lowered)
{
    // Hungarian writes the family name first ("Szabó Katalin"): a .hu
    // address or the country's name tells the text is Hungarian.
    for (const QString& text : lowered) {
        if (text == QStringLiteral("magyarország") || text == QLatin1String("hungary") ||
            text == QLatin1String("ungarn"))
            return true;
        // A Hungarian closing formula ("Üdvözlettel:", "Tisztelettel") tells
        // it where nothing else does.
        if (text.size() < 40 && (text.startsWith(QStringLiteral("üdvözlettel")) ||
                                 text.startsWith(QStringLiteral("baráti üdvözlettel")) ||
                                 text.startsWith(QLatin1String("tisztelettel"))))
            return true;
        if (text.contains(QLatin1Char('@')))
            for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (word.contains(QLatin1Char('@')) && word.endsWith(QLatin1String(".hu")))
                    return true;
    }
    return false;
}

} // namespace

bool PersonNameParser::usesSurnameFirst(const TextLines& lines)
{
    return surnameFirstIn(loweredLines(lines));
}

void PersonNameParser::readSurnameFirst(FirstNameSalutation& name)
{
    // Only where the order is plain: the second word a known first name.
    // The first may be known as one too: many family names are ("Nagy
    // Zsuzsanna"), and the text's custom puts the family first.
    if (name.firstName().contains(QLatin1Char(' ')) || name.lastName().contains(QLatin1Char(' ')))
        return;
    if (FirstNameTable::genderOf(name.lastName()).isNull())
        return;
    name.swapNames();
}

QString PersonNameParser::cutRoleAfterComma(const QString& text)
{
    // "Lauren Dufresne, Events Coordinator", "Rémi Castellan, responsable
    // export": the role after the name is no first name.
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma <= 0)
        return text;
    const QString after = JavaString::trim(text.mid(comma + 1));
    if (after.isEmpty() || isDegreeSuffix(after) || !JobTitleRecognizer::isJobTitleText(after))
        return text;
    return JavaString::trim(text.left(comma));
}

QString PersonNameParser::afterRoleLabel(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return QString();
    const QString role = JavaString::trim(text.left(colon));
    const QString rest = JavaString::trim(text.mid(colon + 1));
    // A role is a few words of letters; a longer label is a sentence.
    if (role.isEmpty() || rest.isEmpty() || role.size() > 60 || role.count(QLatin1Char(' ')) > 5)
        return QString();
    for (const QChar c : role)
        if (!c.isLetter() && c != QLatin1Char(' ') && c != QLatin1Char('-') && c != QLatin1Char('.') &&
            c != QLatin1Char('&') && c != QLatin1Char('/'))
            return QString();
    return JobTitleRecognizer::isJobTitleText(role) ? rest : QString();
}

namespace {

// What a text says of its line as a place.
enum class PlaceKind { None, Place, AboveZipCity };

PlaceKind placeKindOf(const QString& text)
{
    // A country alone is never a person; neither is a known place standing
    // right above the ZIP code and city line (a district: "Bela Vista",
    // "Santa Maria Maior"), where a name line would not stand.
    if (CountryEvidence::isCountryName(text))
        return PlaceKind::Place;
    // nor a street that an English type word ends ("King Fahd Road"); words
    // that are family names too ("Lane", "Court") do not count
    static const auto streetEnd = Regex::compile(
        QStringLiteral("[ ](?:road|rd|street|avenue|ave|boulevard|blvd|highway|hwy|parkway|pkwy|drive)\\.?$"),
        Regex::IgnoreCase);
    if (streetEnd->find(text))
        return PlaceKind::Place;
    // a fair's hall named by its side of the grounds: "North Hall", "Halle Ost"
    static const std::shared_ptr<const Regex> namedHall = Regex::compile(
        QStringLiteral("^(?:(?:north|south|east|west|central|main)[ ]+(?:hall|pavilion)|(?:halle|hall)[ ]+"
                       "(?:nord|süd|sued|ost|west|mitte|north|south|east|west))$"),
        Regex::IgnoreCase);
    if (namedHall->search(JavaString::trim(text)).hasMatch())
        return PlaceKind::Place;
    if (!LocalityTable::isCityName(text))
        return PlaceKind::None;
    // A town's name whose first word the table gives no gender ("São
    // Paulo") is the town wherever it stands.
    const QString gender = FirstNameTable::genderOf(text.section(QLatin1Char(' '), 0, 0));
    if (gender.isNull() || gender == QLatin1String("u"))
        return PlaceKind::Place;
    return PlaceKind::AboveZipCity;
}

} // namespace

bool PersonNameParser::isPlaceLine(const TextLines& lines, int index, const QString& text)
{
    // The tables and patterns are fixed: what the text says as a place is
    // kept for the recent texts, the line below is looked at each time.
    thread_local RecentAnswers<PlaceKind> recent;
    const PlaceKind kind = recent.answer(text, [&] { return placeKindOf(text); });
    if (kind != PlaceKind::AboveZipCity)
        return kind == PlaceKind::Place;
    return index + 1 < lines.size() && lines.getLine(index + 1)->getCode() == ClassifiedLine::ZipCity;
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
    if (!legalForm)
        return false;
    // Asked of the same lines by several checks and steps of one parse.
    thread_local RecentAnswers<bool> recent;
    return recent.answer(text, [&] { return legalForm->find(JavaString::toLowerCase(text)); });
}

QString PersonNameParser::practiceOfLine(const QString& text)
{
    // "Praxis für Kieferorthopädie Dr. Annette Brügger-Lenz": the words
    // before the title name a practice or an office, whose name the line is.
    const QString t = JavaString::trim(text);
    const QString person = fromInnerTitle(t);
    if (person == t || !t.endsWith(person))
        return QString();
    return CompanyRecognizer::holdsCompanyWord(t.left(t.size() - person.size())) ? t : QString();
}

void PersonNameParser::storeName(const FirstNameSalutation& name, AddressVO& record)
{
    if (name.line && record.getField(QStringLiteral("AddressVO_Company")).isEmpty()) {
        const QString practice = practiceOfLine(name.line->getText());
        if (!practice.isNull())
            record.setField(practice, QStringLiteral("AddressVO_Company"));
    }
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
    if (name.labelled) {
        storeName(name, record);
        if (!holdsMailAddress(name.line->getText()))
            lines.setCode(name.line, ClassifiedLine::Name);
        return;
    }
    if (CompanyRecognizer::isRegionOfCountry(name.line->getText()))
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
    const bool companyWord =
        !name.found && wordCount(name.text, 3) >= 3 && CompanyRecognizer::holdsCompanyWord(name.text);
    if (record.getField(QStringLiteral("AddressVO_Company")).isEmpty() &&
        (companyWord || FirstNameTable::genderOf(name.firstName()).isNull())) {
        // Neither an order's item nor a line for someone's attention, nor a
        // part of the address ("Col. Roma Norte").
        if (CompanyRecognizer::namesGoodsOrPerson(name.line->getText()) ||
            CompanyRecognizer::isPlaceLine(name.line->getText()))
            return;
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
