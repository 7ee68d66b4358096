#include "CompanyRecognizer.h"

#include "AddressLabelStripper.h"
#include "CountryEvidence.h"
#include "Deadline.h"
#include "DomainRecognizer.h"
#include "EmailRecognizer.h"
#include "FirstNameTable.h"
#include "HiddenPatternExtractor.h"
#include "JobTitleRecognizer.h"
#include "LabelledLines.h"
#include "LocalityTable.h"
#include "PatternSource.h"
#include "PersonNameParser.h"
#include "PropertiesLoader.h"
#include "StateTable.h"
#include "util/AppLogger.h"
#include "util/HiddenTextDecoder.h"
#include "util/JavaString.h"

#include <QFile>
#include <QSet>

#include <algorithm>

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("CompanyRecognizer"));
    return LOG;
}

std::shared_ptr<const Regex> compileOrNull(const QString& text, const char* what)
{
    try {
        if (!text.isEmpty())
            return Regex::compile(text, Regex::IgnoreCase);
    } catch (const std::exception& e) {
        log()->errorWithCause(QStringLiteral("Cannot build the ") + QLatin1String(what), e);
    }
    return nullptr;
}
} // namespace

QString CompanyRecognizer::cutAfterLegalForm(const QString& text, qsizetype formEnd)
{
    // "Muster GmbH, Frau Anna Berg", "Acme Ltd. - Sales": the legal form ends
    // the name; what follows a separator is a person, a role or a place. A
    // column gap or a registration number's label ends it too ("… Pty Ltd
    // ABN 23 …").
    static const std::shared_ptr<const Regex> separator = [] {
        try {
            return Regex::compile(QStringLiteral(
                "(?:[ \\t]*(?:,|[ \\t][-\\x{2013}\\x{2014}|\\x{00B7}\\x{2022}])|[ \\t]{2,}"
                "|[ \\t]+(?=(?i:abn|acn|uid|vat|ust|kvk|siret|siren|rcs|hrb|hra|cif|nif|nip|cnpj|gst|p\\.[ ]?iva)(?![\\p{L}])))"
                "[ \\t]*\\S"));
        } catch (const std::exception& e) {
            log()->errorWithCause(QStringLiteral("Cannot build the legal-form end pattern"), e);
            return std::shared_ptr<const Regex>();
        }
    }();
    if (!separator || formEnd <= 0 || formEnd >= text.size())
        return text;
    if (!separator->matchAt(text, formEnd).hasMatch())
        return text;
    return JavaString::trim(text.left(formEnd));
}

QString CompanyRecognizer::cutRoleBefore(const QString& text)
{
    // "Head of Research, Lakeshore Analytics Ltd": a signature's role line
    // that names the employer after a comma; the firm is the part after it.
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma <= 0)
        return text;
    const QString role = JavaString::trim(text.left(comma));
    const QString firm = JavaString::trim(text.mid(comma + 1));
    if (firm.isEmpty() || PersonNameParser::holdsLegalForm(role) || !PersonNameParser::holdsLegalForm(firm) ||
        !JobTitleRecognizer::isJobTitleText(role))
        return text;
    return firm;
}

bool CompanyRecognizer::isLoneFirstName(const QString& text)
{
    QString word = JavaString::trim(text);
    while (!word.isEmpty() && (word.back() == u',' || word.back() == u'.' || word.back() == u'!'))
        word.chop(1);
    if (word.isEmpty())
        return false;
    for (QChar c : word)
        if (!c.isLetter() && c != u'-' && c != u'\'')
            return false;
    return FirstNameTable::isKnownFirstName(word);
}

namespace {
QStringList lowerWords(const QString& text)
{
    QStringList words;
    QString word;
    for (QChar c : text + QLatin1Char(' ')) {
        if (c.isLetter()) {
            word += c;
        } else if (!word.isEmpty()) {
            words.append(JavaString::toLowerCase(word));
            word.clear();
        }
    }
    return words;
}
} // namespace

bool CompanyRecognizer::repeatsNameLine(const TextLines& lines, const QString& text)
{
    const QStringList words = lowerWords(text);
    if (words.size() < 2)
        return false;
    for (int i = 0; i < lines.size(); ++i) {
        const ClassifiedLine* line = lines.getLine(i);
        if (line->getCode() != ClassifiedLine::Name)
            continue;
        const QStringList nameWords = lowerWords(line->getText());
        if (std::all_of(words.begin(), words.end(), [&](const QString& w) { return nameWords.contains(w); }))
            return true;
    }
    return false;
}

QString CompanyRecognizer::hintPatternText()
{
    static const QString text = [] {
        QFile file(PropertiesLoader::resourcePath(QString::fromLatin1(HINT_RESOURCE)));
        if (!file.open(QIODevice::ReadOnly)) {
            log()->error(QStringLiteral("Cannot load file=") + QString::fromLatin1(HINT_RESOURCE));
            return QString();
        }
        const QString joined = PatternSource::join(QString::fromUtf8(file.readAll()));
        const QString plain = HiddenTextDecoder::decode(joined);
        // The deciphered source still has its comment lines and line breaks.
        return PatternSource::join(plain.isNull() ? joined : plain);
    }();
    return text;
}

bool CompanyRecognizer::isPartnershipName(const QString& text)
{
    // "BAUER & KLEIN", "Huber + Lang": two family names joined make a firm;
    // a woman's and a man's first name ("Anna & Tom") are a couple.
    static const std::shared_ptr<const Regex> pair = [] {
        try {
            return Regex::compile(
                QStringLiteral("^[ \\t]*(\\p{Lu}[\\p{L}'\\-]+)[ ]*(?:&|\\+|und|and)[ ]*(\\p{Lu}[\\p{L}'\\-]+)[ \\t]*$"));
        } catch (const std::exception& e) {
            log()->errorWithCause(QStringLiteral("Cannot build the partnership pattern"), e);
            return std::shared_ptr<const Regex>();
        }
    }();
    if (!pair)
        return false;
    // the pattern's joining word or sign, written as it must stand
    if (!text.contains(QLatin1Char('&')) && !text.contains(QLatin1Char('+')) && !text.contains(QLatin1String("und")) &&
        !text.contains(QLatin1String("and")))
        return false;
    const RegexMatch m = pair->search(text);
    // Roles and trades joined the same way ("Bergführer & Skilehrer",
    // "Grafikdesign & Illustration") are no firm's name, nor are the
    // headings of a page ("Kontakt & Anfahrt").
    static const QSet<QString> pageWords{
        QStringLiteral("kontakt"),  QStringLiteral("anfahrt"),     QStringLiteral("impressum"), QStringLiteral("datenschutz"),
        QStringLiteral("agb"),      QStringLiteral("service"),     QStringLiteral("news"),      QStringLiteral("termine"),
        QStringLiteral("preise"),   QStringLiteral("leistungen"),  QStringLiteral("contact"),   QStringLiteral("directions"),
        QStringLiteral("location"), QStringLiteral("hours"),       QStringLiteral("about"),     QStringLiteral("prices"),
        QStringLiteral("contatti"), QStringLiteral("orari"),       QStringLiteral("accès"),     QStringLiteral("horaires")};
    if (m.hasMatch() && (pageWords.contains(JavaString::toLowerCase(m.captured(1))) ||
                         pageWords.contains(JavaString::toLowerCase(m.captured(2)))))
        return false;
    // The table knows many family names as given names ("Bauer", "Lang"):
    // a couple is told by a man's and a woman's name.
    if (!m.hasMatch())
        return false;
    const QString one = FirstNameTable::genderOf(m.captured(1));
    const QString other = FirstNameTable::genderOf(m.captured(2));
    const bool couple = (one == QLatin1String("m") && other == QLatin1String("w")) ||
                        (one == QLatin1String("w") && other == QLatin1String("m"));
    return !couple && !JobTitleRecognizer::isJobTitleText(text);
}

bool CompanyRecognizer::holdsCompanyWord(const QString& text)
{
    static const std::shared_ptr<const Regex> hints = compileOrNull(hintPatternText(), "company hint pattern");
    return hints && hints->find(JavaString::toLowerCase(text));
}

CompanyRecognizer::CompanyRecognizer(std::shared_ptr<ProgressMonitor> monitor) : ParserStep(std::move(monitor))
{
    // Built once: a step is made for every pass of every parse.
    static const std::shared_ptr<const Regex> company = []() -> std::shared_ptr<const Regex> {
        try {
            return compileOrNull(PatternSource::text(QStringLiteral("company")), "company pattern");
        } catch (const std::exception& e) {
            log()->errorWithCause(QStringLiteral("Cannot build the company pattern"), e);
            return nullptr;
        }
    }();
    static const std::shared_ptr<const Regex> hints = compileOrNull(hintPatternText(), "company hint pattern");
    m_companyPattern = company;
    m_hintPattern = hints;
}

void CompanyRecognizer::parse(TextLines& lines)
{
    if (m_passMode == CompanyPassMode::BY_PATTERN.value())
        findCompanyByPattern(lines, m_companyPattern.get());
    else if (m_passMode == CompanyPassMode::BY_HINTS.value())
        findCompanyByPattern(lines, m_hintPattern.get());
    else if (m_passMode == CompanyPassMode::BY_POSITION.value())
        findCompanyByPosition(lines);
}

bool CompanyRecognizer::isFormOfAddress(const QString& text)
{
    // Letters and delivery addresses often put the form of address on a line
    // of its own above the name ("Frau" / "Jana Berg"); it belongs to the
    // person below and never names a firm.
    static const QStringList words{
        QStringLiteral("herr"),      QStringLiteral("herrn"),     QStringLiteral("frau"),
        QStringLiteral("fräulein"),  QStringLiteral("mr"),        QStringLiteral("mrs"),
        QStringLiteral("ms"),        QStringLiteral("miss"),      QStringLiteral("mx"),
        QStringLiteral("monsieur"),  QStringLiteral("madame"),    QStringLiteral("mademoiselle"),
        QStringLiteral("mme"),       QStringLiteral("mlle"),      QStringLiteral("signor"),
        QStringLiteral("signore"),   QStringLiteral("signora"),   QStringLiteral("sig"),
        QStringLiteral("señor"),     QStringLiteral("señora"),    QStringLiteral("sr"),
        QStringLiteral("sra"),       QStringLiteral("srta"),      QStringLiteral("senhor"),
        QStringLiteral("senhora"),   QStringLiteral("dhr"),       QStringLiteral("mevr"),
        QStringLiteral("mevrouw"),   QStringLiteral("de heer"),   QStringLiteral("pan"),
        QStringLiteral("pani"),      QStringLiteral("fru"),       QStringLiteral("hr"),
        QStringLiteral("bay"),       QStringLiteral("bayan"),     QStringLiteral("messrs")};
    QString t = JavaString::toLowerCase(JavaString::trim(text));
    while (!t.isEmpty() && (t.back() == u'.' || t.back() == u',' || t.back() == u':'))
        t.chop(1);
    if (t.isEmpty())
        return false;
    if (words.contains(t))
        return true;
    for (const QString& word : PersonNameParser::salutations())
        if (t.compare(JavaString::trim(word), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool CompanyRecognizer::isRegionOfCountry(const QString& text)
{
    // "Gujarat, India", "Lyon, France": a state or a town, then the country
    // it lies in. Read as "surname, given name" it would make a person of a
    // place.
    const QString t = JavaString::trim(text);
    const qsizetype comma = t.lastIndexOf(QLatin1Char(','));
    if (comma <= 0)
        return false;
    const QString iso = CountryEvidence::countryOfNameLine(JavaString::trim(t.mid(comma + 1)));
    if (iso.isEmpty())
        return false;
    const QString region = JavaString::trim(t.left(comma));
    if (region.isEmpty() || std::any_of(region.begin(), region.end(), [](QChar c) { return c.isDigit(); }))
        return false;
    if (const auto states = StateTable::tableForCountry(iso))
        for (auto it = states->cbegin(); it != states->cend(); ++it)
            if (region.compare(it.key(), Qt::CaseInsensitive) == 0 ||
                region.compare(it.value(), Qt::CaseInsensitive) == 0)
                return true;
    return LocalityTable::isCityName(region);
}

bool CompanyRecognizer::isPlaceLine(const QString& text)
{
    // A country alone ("Portugal" above the name) or a street named by its
    // type word ("1 Queen St") is part of the address, even where its place
    // in the text looks like a company's; a legal form still makes it one.
    static const std::shared_ptr<const Regex> street = [] {
        try {
            return PatternSource::compiled(QStringLiteral("street"));
        } catch (const std::exception& e) {
            log()->errorWithCause(QStringLiteral("Cannot build the street pattern"), e);
            return std::shared_ptr<const Regex>();
        }
    }();
    // "Col. Roma Norte", "Barrio Gótico", "Urb. Los Pinos": a town's quarter
    // named by its type word, written between the street and the town.
    static const std::shared_ptr<const Regex> quarter = [] {
        try {
            return Regex::compile(QStringLiteral("^(?:col\\.|colonia|fracc\\.|fraccionamiento|barrio|bairro|urb\\."
                                                 "|urbanizaci\\x{00F3}n|quartier|ortsteil|stadtteil)[ ]+\\p{L}"),
                                  Regex::IgnoreCase);
        } catch (const std::exception& e) {
            log()->errorWithCause(QStringLiteral("Cannot build the quarter pattern"), e);
            return std::shared_ptr<const Regex>();
        }
    }();
    if (CountryEvidence::isCountryName(text) || isRegionOfCountry(text))
        return true;
    if (quarter && quarter->find(JavaString::trim(text)) && !PersonNameParser::holdsLegalForm(text))
        return true;
    // every street line the pattern takes holds a house number: the engine's
    // own digit test spares the long search on the other lines
    static const std::shared_ptr<const Regex> digit = Regex::compile(QStringLiteral("\\d"));
    return street && digit->find(text) && street->find(JavaString::toLowerCase(JavaString::trim(text))) &&
           !PersonNameParser::holdsLegalForm(text);
}

bool CompanyRecognizer::isRoleBesideName(const TextLines& lines, int index)
{
    // "Apothekerin" below "Mag. pharm. Ingrid Pöttinger" is her role, though
    // it holds a company word.
    const bool besideName = (index > 0 && lines.getLine(index - 1)->isName()) ||
                            (index + 1 < lines.size() && lines.getLine(index + 1)->isName());
    return besideName && PersonNameParser::isRoleLine(lines.getLine(index)->getText());
}

bool CompanyRecognizer::namesGoodsOrPerson(const QString& text)
{
    // An order's item with its quantity or price ("Espresso Napoli 1 kg",
    // "Versand 4,90 €"), and a line for someone's attention ("z. Hd. Frau
    // Berg", "t.a.v. Marloes Visser") that names no company.
    static const std::shared_ptr<const Regex> goods = [] {
        try {
            return Regex::compile(
                QStringLiteral(R"([\x{20AC}\x{00A3}$\x{00A5}]|\d[ ]?(?:kg|g|ml|l|stk|st|pcs|pc|x)\.?(?![\p{L}]))"),
                Regex::IgnoreCase);
        } catch (const std::exception& e) {
            log()->errorWithCause(QStringLiteral("Cannot build the goods pattern"), e);
            return std::shared_ptr<const Regex>();
        }
    }();
    static const std::shared_ptr<const Regex> attention = [] {
        try {
            return Regex::compile(QStringLiteral(R"(^[ \t]*(?:z\.[ ]?h(?:d)?\.|zu[ ]h\x{00E4}nden|attn\.?|att\.|)"
                                                 R"(t\.[ ]?a\.[ ]?v\.|\x{00E0}[ ]l'attention[ ]de|all'attenzione[ ]di|)"
                                                 R"(a[ ]la[ ]atenci\x{00F3}n[ ]de))"),
                                  Regex::IgnoreCase);
        } catch (const std::exception& e) {
            log()->errorWithCause(QStringLiteral("Cannot build the attention pattern"), e);
            return std::shared_ptr<const Regex>();
        }
    }();
    // "kg" is a quantity here, though a legal form elsewhere: the form must
    // stand apart from the quantity.
    if (goods) {
        const RegexMatch m = goods->search(text);
        if (m.hasMatch()) {
            const QString rest = text.left(m.capturedStart()) + QLatin1Char(' ') + text.mid(m.capturedEnd());
            return !PersonNameParser::holdsLegalForm(rest);
        }
    }
    return attention && attention->find(text) && !PersonNameParser::holdsLegalForm(text);
}

bool CompanyRecognizer::isHeading(const QString& text)
{
    // The headings of imprints, contact pages and listings.
    static const QSet<QString> headings{
        QStringLiteral("impressum"),        QStringLiteral("imprint"),           QStringLiteral("kontakt"),
        QStringLiteral("contact"),          QStringLiteral("contact us"),        QStringLiteral("company information"),
        QStringLiteral("legal notice"),     QStringLiteral("legal information"), QStringLiteral("mentions légales"),
        QStringLiteral("aviso legal"),      QStringLiteral("note legali"),       QStringLiteral("colofon"),
        QStringLiteral("about us"),         QStringLiteral("über uns"),          QStringLiteral("anbieterkennzeichnung"),
        QStringLiteral("dane rejestrowe"),  QStringLiteral("yhteystiedot"),      QStringLiteral("kontaktinformation"),
        QStringLiteral("informazioni legali"), QStringLiteral("contacto"),       QStringLiteral("contatti"),
        QStringLiteral("impresszum"),       QStringLiteral("künye"),             QStringLiteral("iletişim")};
    QString t = JavaString::toLowerCase(JavaString::trim(text));
    while (t.endsWith(QLatin1Char(':')) || t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return headings.contains(JavaString::trim(t));
}

bool CompanyRecognizer::isSentence(const QString& text)
{
    // A question; four words or more that end in a full stop after a written-out word
    // ("Dachrinne undicht, bitte Termin."), or in "!" or "?"; an abbreviation
    // at the end ("s.n.c.", "P.C.", "Co.") is a company's legal form.
    const QStringList words = JavaString::trim(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!words.isEmpty() && words.last().endsWith(QLatin1Char('?')))
        return true;
    if (words.size() < 4)
        return false;
    const QString last = words.last();
    if (last.endsWith(QLatin1Char('!')) || last.endsWith(QLatin1Char('?')))
        return true;
    if (!last.endsWith(QLatin1Char('.')))
        return false;
    const QString word = last.chopped(1);
    if (word.size() < 4 || word.contains(QLatin1Char('.')))
        return false;
    for (const QChar c : word)
        if (!c.isLower())
            return false;
    return true;
}

bool CompanyRecognizer::acceptLabelledText(QString& text)
{
    // A label alone ("Lieferadresse:", "Ihr Name:") and a greeting or closing
    // formula are no data; a sentence is no name either.
    if (text.endsWith(QLatin1Char(':')))
        return false;
    if (PersonNameParser::isClosingLine(text) || isHeading(text) || namesGoodsOrPerson(text))
        return false;
    if (isSentence(text) && !PersonNameParser::holdsLegalForm(text))
        return false;
    // "Business name: ...", "Medieninhaber: ... GmbH": the value without its
    // label, where the label names a company or the value has a legal form.
    const LabelledLines::Split split = LabelledLines::split(text);
    if (!split.found || split.separator != QLatin1Char(':'))
        return true;
    if (split.value.isEmpty())
        return false;
    if (LabelledLines::isPlaceholder(split.value))
        return false;
    const FieldLabelTable::Concept kind = FieldLabelTable::conceptOf(split.label);
    if (kind == FieldLabelTable::Concept::Company ||
        (PersonNameParser::holdsLegalForm(split.value) && !PersonNameParser::holdsLegalForm(split.label))) {
        text = split.value;
        return true;
    }
    return false;
}

bool CompanyRecognizer::acceptCompanyLine(const QString& text)
{
    if (!company.isNull())
        return false;
    QString t = JavaString::trim(text);
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (c == u'<' || c == u'>' || c == u'[' || c == u']' || c == u'{' || c == u'}')
            return false;

    // A web or e-mail address of the line's own makes no company; the
    // recognizers that judge one are made only for a line that can hold one.
    const auto whole = DomainRecognizer::mayHoldDomain(t) ? DomainRecognizer::patternFor(DomainRecognizer::WHOLE_TEXT)
                                                           : nullptr;
    if (whole) {
        DomainRecognizer domain(nullptr);
        domain.setMode(DomainRecognizer::WHOLE_TEXT);
        const RegexMatch m = whole->search(t, 0, this);
        if (m.hasMatch() &&
            domain.evaluateDomain(m.captured(QStringLiteral("URL")), m.captured(QStringLiteral("TLD")), t))
            return false;
    }

    const auto re = EmailRecognizer::mayHoldAddress(t) ? EmailRecognizer::pattern() : nullptr;
    if (re) {
        EmailRecognizer email(nullptr);
        const RegexMatch m = re->search(t, 0, this);
        if (m.hasMatch()) {
            const QString candidate = JavaString::trim(m.captured(3));
            if (!candidate.isEmpty() && email.acceptEmail(candidate, t))
                return false;
        }
    }

    if (t.at(t.size() - 1).category() == QChar::Number_DecimalDigit)
        return false;
    // "SARL au capital de 8 000 €", "GmbH mit Stammkapital …": a statement
    // of the share capital names the legal form, not the firm.
    static const std::shared_ptr<const Regex> capital = compileOrNull(
        QStringLiteral("(?<![\\p{L}])(?:au[ ]capital|capital[ ]social|capitale[ ]sociale|stammkapital|grundkapital"
                       "|share[ ]capital|capital[ ]social[ ]de|kapita\\x{0142}[ ]zak\\x{0142}adowy)(?![\\p{L}])"),
        "share-capital pattern");
    if (capital && capital->find(t))
        return false;
    // "1014 17th Ave S", "22 Rue Haute": a house number opens a street line
    // whose street type the rules may not know; a firm's name opening with
    // digits carries its legal form or a company word.
    static const std::shared_ptr<const Regex> numberFirst =
        compileOrNull(QStringLiteral("^\\d{1,5}[a-z]?[ ]"), "number-first pattern");
    if (numberFirst && numberFirst->find(t) && !PersonNameParser::holdsLegalForm(t) && !holdsCompanyWord(t))
        return false;
    if (!acceptLabelledText(t))
        return false;
    if (isFormOfAddress(t) || isPlaceLine(t))
        return false;
    t = JavaString::trim(t);
    if (t.isEmpty())
        return false;

    try {
        static const std::shared_ptr<const Regex> removal =
            Regex::compileRule(PatternSource::text(QStringLiteral("companyRemoval")), Regex::IgnoreCase);
        const Deadline deadline(2);
        const RegexMatch m = removal->search(t, 0, &deadline);
        const QString label = m.hasMatch() ? m.captured(QStringLiteral("RM")) : QString();
        if (!label.isEmpty())
            t = HiddenPatternExtractor::cutPrefix(t, label.size());
    } catch (const std::exception& e) {
        log()->errorWithCause(QStringLiteral("Cannot apply the company label pattern"), e);
    }
    t = JavaString::trim(t);
    if (t.isEmpty())
        return false;

    company = AddressLabelStripper::strip(t);
    return true;
}

bool CompanyRecognizer::findCompanyByPattern(TextLines& lines, const Regex* pattern)
{
    if (!pattern)
        return false;
    for (int i = 0; i < lines.size(); ++i) {
        ClassifiedLine* line = lines.getLine(i);
        if (!line->isUndefined() || shouldStop())
            continue;
        const QString text = line->getText();
        const QString lower = JavaString::toLowerCase(text);
        const RegexMatch m = pattern->search(lower, 0, this);
        const bool partners = !m.hasMatch() && pattern == m_hintPattern.get() && isPartnershipName(text);
        if ((!m.hasMatch() && !partners) || isRoleBesideName(lines, i))
            continue;
        // Only the legal-form pass knows where a name ends.
        const QString candidate =
            pattern == m_companyPattern.get() && lower.size() == text.size()
                ? cutRoleBefore(cutAfterLegalForm(text, m.capturedEnd()))
                : text;
        if (acceptCompanyLine(candidate)) {
            lines.setCode(line, ClassifiedLine::Company);
            return true;
        }
    }
    return false;
}

void CompanyRecognizer::findCompanyByPosition(TextLines& lines)
{
    for (int i = 1; i < lines.size() && !shouldStop(); ++i) {
        const int code = lines.getLine(i)->getCode();
        if (code != ClassifiedLine::Name && code != ClassifiedLine::Address && code != ClassifiedLine::Street &&
            code != ClassifiedLine::ZipCity && code != ClassifiedLine::Country)
            continue;
        ClassifiedLine* above = lines.getLine(i - 1);
        if (!above->isUndefined())
            continue;
        // "Best regards, / Mike / Michael Miller": the first name a letter
        // is signed with stands above the full name; it is no company.
        if (code == ClassifiedLine::Name && isLoneFirstName(above->getText()))
            continue;
        // A form names its company in a field of its own; what stands above
        // a labelled name field is a heading.
        if (code == ClassifiedLine::Name) {
            const LabelledLines::Split field = LabelledLines::split(lines.getLine(i)->getText());
            if (field.found && FieldLabelTable::isPersonConcept(FieldLabelTable::conceptOf(field.label)))
                continue;
        }
        // An order mail repeats the customer's name above the delivery address.
        if (repeatsNameLine(lines, above->getText()) || isRoleBesideName(lines, i - 1))
            continue;
        if (m_oneLineInput && !JavaString::trim(above->getText()).contains(QLatin1Char(' ')))
            continue;
        if (acceptCompanyLine(above->getText())) {
            lines.setCode(above, ClassifiedLine::Company);
            return;
        }
    }
}
