#include "AddressParserStages.h"

#include "CommercialRegisterRecognizer.h"
#include "CompanyRecognizer.h"
#include "DomainRecognizer.h"
#include "EmailRecognizer.h"
#include "FirstNameSalutation.h"
#include "FirstNameTable.h"
#include "JobTitleRecognizer.h"
#include "LabelledLines.h"
#include "MobileNumberRanges.h"
#include "PersonNameParser.h"
#include "VatIdRecognizer.h"
#include "WebFormFieldStage.h"
#include "ZipStateTables.h"
#include "addressparser/model/AddressVO.h"
#include "util/JavaString.h"
#include "addressparser/model/UserDefinedFieldList.h"
#include "util/PreferenceStore.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace {

// Only titles so far ("Dr. med. vet.") leave room for the word before them.
bool opensWithSalutationWord(const QString& salutation)
{
    const QString leading = salutation.section(QLatin1Char(' '), 0, 0);
    for (const QString& word : PersonNameParser::salutations())
        if (!leading.isEmpty() && leading.compare(word, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

void AddressParserStages::parse(std::shared_ptr<ProgressMonitor> monitor, PreferenceStore* preferenceStore,
                                AddressVO* record)
{
    m_monitor = std::move(monitor);
    m_preferenceStore = preferenceStore;
    m_record = record;
    if (m_monitor)
        m_monitor->beginTask(QStringLiteral("Parsing Addressinformation"), ProgressMonitor::UNKNOWN);
    try {
        runStages();
    } catch (const std::exception& e) {
        sequenceFailed(&e);
    } catch (...) {
        sequenceFailed(nullptr);
    }
}

bool AddressParserStages::isOn(const QString& key) const
{
    return m_preferenceStore && m_preferenceStore->getBoolean(key);
}

QString AddressParserStages::field(const QString& id) const
{
    return m_record->getField(id);
}

void AddressParserStages::setField(const QString& id, const QString& value)
{
    m_record->setField(value, id);
}

void AddressParserStages::beginStages()
{
    m_record->setSuppressionFlag(false);
    m_lines = std::make_shared<TextLines>();
    m_lines->setLines(m_record->getLines());
    // User-defined values first: their lines are then no longer free for
    // the recognition steps.
    if (m_preferenceStore)
        UserDefinedFieldList::extractFromLines(*m_preferenceStore, *m_record, *m_lines);
    if (!isOn(u"IMPORT_EXTRACT_FIELDS_ENABLED"_s))
        parseLabelledFields();
    if (isOn(u"parser.tax_parser.active"_s)) {
        parseVatId();
        parseRegisterNumber();
    }
}

void AddressParserStages::finishStages()
{
    if (field(u"AddressVO_Job_Title"_s).isNull() && !m_professionTitle.isEmpty())
        setField(u"AddressVO_Job_Title"_s, m_professionTitle);
    // The mail step may have run after the role's.
    if (isOn(u"parser.job_title.active"_s) && isOn(u"parser.company.active"_s))
        employerAfterRole();
    completeCountryName();
    // Both read the country, which completeCountryName makes whole.
    if (isOn(u"parser.name.active"_s))
        salutationByCountry();
    if (isOn(u"parser.phone.active"_s))
        refileMobileByCountry();
    if (isOn(u"parser.tax_parser.active"_s))
        guessCourtFromCity();
    m_record->setTextLines(m_lines);
    m_record->setSuppressionFlag(true);
}

void AddressParserStages::salutationByCountry()
{
    // "Jean" is a man in France and a woman in England, "Andrea" a man in
    // Italy and a woman in Germany: the table leaves such names open, the
    // record's country decides them.
    static const QHash<QString, QHash<QString, QChar>> byCountry{
        {QStringLiteral("FR"), {{QStringLiteral("jean"), u'm'}}},
        {QStringLiteral("BE"), {{QStringLiteral("jean"), u'm'}}},
        {QStringLiteral("LU"), {{QStringLiteral("jean"), u'm'}}},
        {QStringLiteral("IT"),
         {{QStringLiteral("andrea"), u'm'}, {QStringLiteral("simone"), u'm'}, {QStringLiteral("nicola"), u'm'},
          {QStringLiteral("michele"), u'm'}, {QStringLiteral("gabriele"), u'm'}, {QStringLiteral("daniele"), u'm'}}},
        {QStringLiteral("DE"),
         {{QStringLiteral("andrea"), u'w'}, {QStringLiteral("simone"), u'w'}, {QStringLiteral("nicola"), u'w'}}},
        {QStringLiteral("AT"),
         {{QStringLiteral("andrea"), u'w'}, {QStringLiteral("simone"), u'w'}, {QStringLiteral("nicola"), u'w'}}},
        {QStringLiteral("ES"), {{QStringLiteral("joan"), u'm'}}},
    };
    const QString first = field(u"AddressVO_First_Name"_s);
    const QString salutation = JavaString::trim(field(u"AddressVO_Salutation"_s));
    if (opensWithSalutationWord(salutation) || first.isEmpty() ||
        FirstNameTable::genderOf(first) != QLatin1String("u"))
        return;
    // A compound ("Jean-Luc") goes by its first part.
    qsizetype cut = 0;
    while (cut < first.size() && first.at(cut).isLetter())
        ++cut;
    const QChar gender =
        byCountry.value(field(u"AddressVO_CountryISO"_s)).value(JavaString::toLowerCase(first.left(cut)));
    if (gender.isNull())
        return;
    const QString language = FirstNameSalutation::interfaceLanguageCode();
    const QString word = gender == u'm' ? FirstNameTable::maleSalutation(language)
                                        : FirstNameTable::femaleSalutation(language);
    setField(u"AddressVO_Salutation"_s, salutation.isEmpty() ? word : word + QLatin1Char(' ') + salutation);
}

void AddressParserStages::refileMobileByCountry()
{
    // The phone step runs before the address tells the country: under a
    // French address "06 12 34 56 78" is the mobile, not the line.
    const QString iso = field(u"AddressVO_CountryISO"_s);
    const QString phone = field(u"AddressVO_Phone"_s);
    if (iso.isEmpty() || phone.isEmpty() || !field(u"AddressVO_Mobile"_s).isNull() ||
        phone == field(u"AddressVO_Fax"_s) || !MobileNumberRanges::isNationalMobile(phone, {iso}))
        return;
    setField(u"AddressVO_Mobile"_s, phone);
    setField(u"AddressVO_Phone"_s, field(u"AddressVO_Phone_2"_s));
    setField(u"AddressVO_Phone_2"_s, QString());
}

void AddressParserStages::clearFieldRepeatingCountry(bool ignoreOuterBlanks)
{
    const QString country = field(u"AddressVO_Country"_s);
    if (country.isNull())
        return;
    const auto repeatsCountry = [&country, ignoreOuterBlanks](const QString& value) {
        return ignoreOuterBlanks ? JavaString::trim(value) == JavaString::trim(country) : value == country;
    };
    if (field(u"AddressVO_First_Name"_s).isNull() && !field(u"AddressVO_Last_Name"_s).isNull() &&
        repeatsCountry(field(u"AddressVO_Last_Name"_s)))
        setField(u"AddressVO_Last_Name"_s, QStringLiteral(""));
    else if (!field(u"AddressVO_Company"_s).isNull() && repeatsCountry(field(u"AddressVO_Company"_s)))
        setField(u"AddressVO_Company"_s, QStringLiteral(""));
}

void AddressParserStages::parseVatId()
{
    runStage([this] { return std::make_shared<VatIdRecognizer>(m_monitor); },
             [this](ParserStep& step) { setField(u"AddressVO_UST_NR"_s, static_cast<VatIdRecognizer&>(step).result); });
}

void AddressParserStages::parseRegisterNumber()
{
    runStage([this] { return std::make_shared<CommercialRegisterRecognizer>(m_monitor); },
             [this](ParserStep& step) {
                 const CommercialRegisterEntry& entry = static_cast<CommercialRegisterRecognizer&>(step).entry;
                 setField(u"AddressVO_Amtsgericht"_s, entry.getCourt());
                 setField(u"AddressVO_HandelsRegisterNr"_s, entry.getRegisterNumber());
             });
}

void AddressParserStages::guessCourtFromCity()
{
    const QString city = field(u"AddressVO_City"_s);
    if (field(u"AddressVO_HandelsRegisterNr"_s).isNull() || !field(u"AddressVO_Amtsgericht"_s).isNull() ||
        field(u"AddressVO_CountryISO"_s) != QLatin1String("DE") || city.isNull() ||
        !CommercialRegisterRecognizer::isCourtTown(city))
        return;
    setField(u"AddressVO_Amtsgericht"_s, city);
}

QString AddressParserStages::guessState(const QString& zip, const QString& countryIso)
{
    return ZipStateTables::guessState(countryIso, zip);
}

void AddressParserStages::parseName()
{
    if (!field(u"AddressVO_Last_Name"_s).isNull())
        return;
    runStage(
        [this] {
            auto step = std::make_shared<PersonNameParser>(m_monitor);
            step->setMode(2);
            return step;
        },
        [this](ParserStep& step) { PersonNameParser::storeName(static_cast<PersonNameParser&>(step).name, *m_record); });
}

void AddressParserStages::parseNameWithCompany()
{
    if (!field(u"AddressVO_Last_Name"_s).isNull())
        return;
    runStage(
        [this] {
            auto step = std::make_shared<PersonNameParser>(m_monitor);
            step->setMode(1);
            step->setCompanyKnown(!field(u"AddressVO_Company"_s).isNull());
            return step;
        },
        [this](ParserStep& step) {
            PersonNameParser::storeNameOrCompany(static_cast<PersonNameParser&>(step).name, *m_record, *m_lines);
        });
}

void AddressParserStages::parseCompany(int pass)
{
    if (!field(u"AddressVO_Company"_s).isNull())
        return;
    runStage(
        [this, pass] {
            auto step = std::make_shared<CompanyRecognizer>(m_monitor);
            step->setPassMode(pass);
            step->setOneLineInput(isOneLineInput());
            return step;
        },
        [this](ParserStep& step) { setField(u"AddressVO_Company"_s, static_cast<CompanyRecognizer&>(step).company); });
}

bool AddressParserStages::isOneLineInput() const
{
    if (!m_record)
        return false;
    const QString raw = JavaString::trim(m_record->getRawInputText());
    return !raw.isEmpty() && !raw.contains(QLatin1Char('\n'));
}

void AddressParserStages::parseJobTitle()
{
    if (!field(u"AddressVO_Job_Title"_s).isNull())
        return;
    runStage([this] { return std::make_shared<JobTitleRecognizer>(m_monitor); },
             [this](ParserStep& step) {
                 const auto& recognizer = static_cast<JobTitleRecognizer&>(step);
                 if (!recognizer.jobTitle.isNull())
                     setField(u"AddressVO_Job_Title"_s, recognizer.jobTitle);
                 // The role's line is taken whole: a firm written after its
                 // comma (a legal form or a company word) is the employer.
                 if (!recognizer.employer.isEmpty() && field(u"AddressVO_Company"_s).isNull() &&
                     isOn(u"parser.company.active"_s))
                     setField(u"AddressVO_Company"_s, recognizer.employer);
             });
    if (isOn(u"parser.company.active"_s))
        employerAfterRole();
    salutationFromRole();
}

void AddressParserStages::employerAfterRole()
{
    // "Founder & CEO, Tidewater Robotics" beside kevin@tidewater.ai: the
    // words after the comma that the mail domain repeats are the employer.
    const QString title = field(u"AddressVO_Job_Title"_s);
    const qsizetype comma = title.lastIndexOf(QLatin1Char(','));
    if (comma <= 0 || !field(u"AddressVO_Company"_s).isNull())
        return;
    const QString employer = JavaString::trim(title.mid(comma + 1));
    const QString domain = JavaString::toLowerCase(EmailRecognizer::domainOf(field(u"AddressVO_Email"_s)));
    const QString firstWord = JavaString::toLowerCase(employer.section(QLatin1Char(' '), 0, 0));
    if (employer.isEmpty() || domain.isEmpty() || firstWord.size() < 4 || !domain.startsWith(firstWord) ||
        JobTitleRecognizer::isJobTitleText(employer))
        return;
    setField(u"AddressVO_Company"_s, employer);
    setField(u"AddressVO_Job_Title"_s, JavaString::trim(title.left(comma)));
}

void AddressParserStages::salutationFromRole()
{
    // "Andrea Zimmermann-Gut, Tierärztin": where the first name leaves the
    // gender open, a German role in its female form tells it.
    const QString first = field(u"AddressVO_First_Name"_s);
    const QString salutation = JavaString::trim(field(u"AddressVO_Salutation"_s));
    if (opensWithSalutationWord(salutation))
        return;
    if (first.isEmpty() || !JobTitleRecognizer::isFemaleRole(field(u"AddressVO_Job_Title"_s)))
        return;
    const QString gender = FirstNameTable::genderOf(first);
    if (!gender.isNull() && gender != QLatin1String("u"))
        return;
    const QString word = FirstNameTable::femaleSalutation(FirstNameSalutation::interfaceLanguageCode());
    setField(u"AddressVO_Salutation"_s, salutation.isEmpty() ? word : word + QLatin1Char(' ') + salutation);
}

void AddressParserStages::parseEmails()
{
    if (!field(u"AddressVO_Email"_s).isNull() && !field(u"AddressVO_Email_2"_s).isNull())
        return;
    runStage([this] { return std::make_shared<EmailRecognizer>(m_monitor); },
             [this](ParserStep& s) {
                 auto& step = static_cast<EmailRecognizer&>(s);
                 if (field(u"AddressVO_Email"_s).isNull())
                     setField(u"AddressVO_Email"_s, step.firstEmail);
                 // A second field holding a copy of the first is no second address.
                 if (field(u"AddressVO_Email_2"_s).isNull()
                     && !EmailRecognizer::sameAddress(step.secondEmail, field(u"AddressVO_Email"_s)))
                     setField(u"AddressVO_Email_2"_s, step.secondEmail);
             });
}

void AddressParserStages::parseWebSite(int domainMode)
{
    if (!field(u"AddressVO_Web_Site"_s).isNull())
        return;
    runStage(
        [this, domainMode] {
            auto step = std::make_shared<DomainRecognizer>(m_monitor);
            step->setMode(domainMode);
            return step;
        },
        [this](ParserStep& s) {
            auto& step = static_cast<DomainRecognizer&>(s);
            setField(u"AddressVO_Web_Site"_s, step.webSite);
            m_citedSiteCountry = step.webSite.isNull() ? step.countryCode : QString();
        });
}

void AddressParserStages::countryFromEmailDomain()
{
    if (!field(u"AddressVO_CountryISO"_s).isNull() || field(u"AddressVO_Email"_s).isNull())
        return;
    setField(u"AddressVO_CountryISO"_s, EmailRecognizer::countryOfEmail(field(u"AddressVO_Email"_s)));
}

void AddressParserStages::countryFromWebDomain(int domainMode)
{
    if (!field(u"AddressVO_CountryISO"_s).isNull())
        return;
    if (field(u"AddressVO_Web_Site"_s).isNull()) {
        if (!m_citedSiteCountry.isNull())
            setField(u"AddressVO_CountryISO"_s, m_citedSiteCountry);
        return;
    }
    DomainRecognizer step(m_monitor);
    step.setMode(domainMode);
    setField(u"AddressVO_CountryISO"_s, step.countryCodeOf(field(u"AddressVO_Web_Site"_s)));
}

void AddressParserStages::parseWebFormFields()
{
    std::shared_ptr<LabelledValueExtraction> extraction = WebFormFieldStage::installed();
    if (!extraction || !m_record || !isOn(u"IMPORT_EXTRACT_FIELDS_ENABLED"_s))
        return;
    runStage([&]() { return std::make_shared<WebFormFieldStep>(m_monitor, extraction, m_preferenceStore, *m_record); },
             [this](ParserStep& step) { static_cast<WebFormFieldStep&>(step).copyChangedFields(*m_record); });
}

void AddressParserStages::parseLabelledFields()
{
    if (!m_lines || isCanceled())
        return;
    using Concept = FieldLabelTable::Concept;
    const bool companyOn = isOn(u"parser.company.active"_s);
    const bool titleOn = isOn(u"parser.job_title.active"_s);
    for (int i = 0; i < m_lines->size(); ++i) {
        ClassifiedLine* line = m_lines->getLine(i);
        if (!line->isUndefined())
            continue;
        const LabelledLines::Split split = LabelledLines::split(line->getText());
        if (!split.found || split.value.isEmpty() || LabelledLines::isPlaceholder(split.value))
            continue;
        const Concept kind = FieldLabelTable::conceptOf(split.label);
        // "Title: Operations Director" names a role, "Title: Dr." a title.
        const bool roleAsTitle = kind == Concept::Salutation &&
                                 FieldLabelTable::normalize(split.label) == QLatin1String("title") &&
                                 JobTitleRecognizer::isJobTitleText(split.value);
        if (kind == Concept::Company && companyOn) {
            if (field(u"AddressVO_Company"_s).isNull())
                setField(u"AddressVO_Company"_s, split.value);
            m_lines->setCode(line, ClassifiedLine::Company);
        } else if ((kind == Concept::JobTitle || roleAsTitle) && titleOn) {
            // "Zahnärztin (verliehen in Deutschland)": a remark in brackets
            // after the role is no part of it.
            QString role = split.value;
            if (role.endsWith(QLatin1Char(')')) && role.indexOf(QLatin1Char('(')) > 0)
                role = JavaString::trim(role.left(role.lastIndexOf(QLatin1Char('('))));
            // An imprint's legal professional title ("Berufsbezeichnung")
            // is the role only where no person's role is written.
            if (FieldLabelTable::normalize(split.label).contains(QLatin1String("berufsbezeichnung")))
                m_professionTitle = role;
            else if (field(u"AddressVO_Job_Title"_s).isNull())
                setField(u"AddressVO_Job_Title"_s, role);
            m_lines->setCode(line, ClassifiedLine::JobTitle);
        }
    }
}
