/*
 * Fills an address record from its lines through stages that share the record, the lines and two
 * remembered values, m_professionTitle and m_citedSiteCountry. beginStages prepares the lines and
 * takes user-defined and labelled values first; the recognisers then work through runStage.
 * Several stages return at once when their field is filled, so their order decides which source
 * wins. finishStages comes last, because it draws conclusions from fields the others filled, such
 * as country, city, role and mail address.
 */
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

#include <array>

namespace {

// Only titles so far ("Dr. med. vet.") leave room for the word before them.
bool opensWithSalutationWord(const QString& salutation)
{
    // Only the first word counts: "Dr. med. vet." gives "Dr.", which is compared whole and without
    // regard to case. An empty salutation gives false.
    const QString leading = salutation.section(QLatin1Char(' '), 0, 0);
    for (const QString& word : PersonNameParser::salutations())
        if (!leading.isEmpty() && leading.compare(word, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The stages name fields and switches by constant texts, dozens of times
// a parse; each thread keeps the texts it made last, so that a name is not
// made anew each time. A kept text is used only where it still reads as
// the name asked for.
QString textOf(const char* name)
{
    struct Slot {
        const char* name = nullptr;
        QString text;
    };
    thread_local std::array<Slot, 128> recent;
    // The slot follows from the address of the name, so two names can share one. They then replace
    // each other's text, which costs a new string but gives no wrong one, because both address and
    // content are compared below.
    Slot& slot = recent[(reinterpret_cast<quintptr>(name) >> 2) % recent.size()];
    const QLatin1String asked(name);
    if (slot.name != name || slot.text != asked)
        slot = Slot{name, QString(asked)};
    // Returned by value, so the caller's text survives when the slot is later given to another
    // name.
    return slot.text;
}

} // namespace

void AddressParserStages::parse(std::shared_ptr<ProgressMonitor> monitor, PreferenceStore* preferenceStore,
                                AddressVO* record)
{
    // The state must be set before runStages, as the field helpers use the record without a null
    // check. The lines are made later, in beginStages.
    m_monitor = std::move(monitor);
    m_preferenceStore = preferenceStore;
    m_record = record;
    if (m_monitor)
        m_monitor->beginTask(QStringLiteral("Parsing Addressinformation"), ProgressMonitor::UNKNOWN);
    try {
        runStages();
    } catch (const std::exception& e) {
        // The exception is passed by pointer and is valid only during this call; anything thrown
        // that is no std::exception arrives as null.
        sequenceFailed(&e);
    } catch (...) {
        sequenceFailed(nullptr);
    }
}

bool AddressParserStages::isOn(const char* key) const
{
    // Without a preference store every switch reads as off.
    return m_preferenceStore && m_preferenceStore->getBoolean(textOf(key));
}

QString AddressParserStages::field(const char* id) const
{
    return m_record->getField(textOf(id));
}

void AddressParserStages::setField(const char* id, const QString& value)
{
    m_record->setField(value, textOf(id));
}

void AddressParserStages::beginStages()
{
    // The flag is lowered while the stages write and raised again as the last act of finishStages.
    m_record->setSuppressionFlag(false);
    m_lines = std::make_shared<TextLines>();
    m_lines->setLines(m_record->getLines());
    // User-defined values first: their lines are then no longer free for
    // the recognition steps.
    if (m_preferenceStore)
        UserDefinedFieldList::extractFromLines(*m_preferenceStore, *m_record, *m_lines);
    // The same switch chooses between two ways of reading labels: off, the lines are read here;
    // on, parseWebFormFields does the work if an extraction is installed.
    if (!isOn("IMPORT_EXTRACT_FIELDS_ENABLED"))
        parseLabelledFields();
    if (isOn("parser.tax_parser.active")) {
        parseVatId();
        parseRegisterNumber();
    }
}

void AddressParserStages::finishStages()
{
    // The legal professional title is only a fallback, so it waits until the role stages had their
    // chance. It is filled in before employerAfterRole, which looks at the job title.
    if (field("AddressVO_Job_Title").isNull() && !m_professionTitle.isEmpty())
        setField("AddressVO_Job_Title", m_professionTitle);
    // The mail step may have run after the role's.
    if (isOn("parser.job_title.active") && isOn("parser.company.active"))
        employerAfterRole();
    completeCountryName();
    // Both read the country, which completeCountryName makes whole.
    if (isOn("parser.name.active"))
        salutationByCountry();
    if (isOn("parser.phone.active"))
        refileMobileByCountry();
    if (isOn("parser.tax_parser.active"))
        guessCourtFromCity();
    // The record receives the same list object the stages worked on, with the codes they gave its
    // lines.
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
    const QString first = field("AddressVO_First_Name");
    const QString salutation = JavaString::trim(field("AddressVO_Salutation"));
    // Only a name the table marks "u" goes on. A name with a known gender, or one that yields no
    // mark, is left alone, as is a salutation that already begins with a salutation word.
    if (opensWithSalutationWord(salutation) || first.isEmpty() ||
        FirstNameTable::genderOf(first) != QLatin1String("u"))
        return;
    // A compound ("Jean-Luc") goes by its first part.
    qsizetype cut = 0;
    // For "Jean-Luc" the loop stops at the hyphen with cut = 4, and "jean" is looked up.
    while (cut < first.size() && first.at(cut).isLetter())
        ++cut;
    // A country or name missing from the table yields a null character, not an error. "Andrea"
    // with IT gives 'm', with DE 'w', and with FR nothing, so the salutation stays open.
    const QChar gender = byCountry.value(field("AddressVO_CountryISO")).value(JavaString::toLowerCase(first.left(cut)));
    if (gender.isNull())
        return;
    const QString language = FirstNameSalutation::interfaceLanguageCode();
    const QString word = gender == u'm' ? FirstNameTable::maleSalutation(language)
                                        : FirstNameTable::femaleSalutation(language);
    // Titles found earlier are kept behind the new word: the salutation word, a blank, then "Dr.".
    setField("AddressVO_Salutation", salutation.isEmpty() ? word : word + QLatin1Char(' ') + salutation);
}

void AddressParserStages::refileMobileByCountry()
{
    // The phone step runs before the address tells the country: under a
    // French address "06 12 34 56 78" is the mobile, not the line.
    const QString iso = field("AddressVO_CountryISO");
    const QString phone = field("AddressVO_Phone");
    // A mobile already present is not replaced, and a number that also stands as the fax is not
    // moved. The number is tested against the ranges of the record's country alone.
    if (iso.isEmpty() || phone.isEmpty() || !field("AddressVO_Mobile").isNull() || phone == field("AddressVO_Fax") ||
        !MobileNumberRanges::isNationalMobile(phone, {iso}))
        return;
    setField("AddressVO_Mobile", phone);
    // The second number moves up before its own field is cleared; the other order would lose it.
    // Without a second number both phone fields end up null.
    setField("AddressVO_Phone", field("AddressVO_Phone_2"));
    setField("AddressVO_Phone_2", QString());
}

void AddressParserStages::clearFieldRepeatingCountry(bool ignoreOuterBlanks)
{
    const QString country = field("AddressVO_Country");
    if (country.isNull())
        return;
    // With ignoreOuterBlanks "Italia " repeats "Italia"; without it the two differ. Case counts
    // either way.
    const auto repeatsCountry = [&country, ignoreOuterBlanks](const QString& value) {
        return ignoreOuterBlanks ? JavaString::trim(value) == JavaString::trim(country) : value == country;
    };
    // A last name is suspect only when it stands without a first name. At most one field is
    // cleared per call, the last name before the company.
    if (field("AddressVO_First_Name").isNull() && !field("AddressVO_Last_Name").isNull() &&
        repeatsCountry(field("AddressVO_Last_Name")))
        setField("AddressVO_Last_Name", QStringLiteral(""));
    else if (!field("AddressVO_Company").isNull() && repeatsCountry(field("AddressVO_Company")))
        setField("AddressVO_Company", QStringLiteral(""));
}

void AddressParserStages::parseVatId()
{
    runStage([this] { return std::make_shared<VatIdRecognizer>(m_monitor); },
             [this](ParserStep& step) { setField("AddressVO_UST_NR", static_cast<VatIdRecognizer&>(step).result); });
}

void AddressParserStages::parseRegisterNumber()
{
    runStage([this] { return std::make_shared<CommercialRegisterRecognizer>(m_monitor); },
             [this](ParserStep& step) {
                 // Court and number come from one entry and are written together, so they belong
                 // to the same registration.
                 const CommercialRegisterEntry& entry = static_cast<CommercialRegisterRecognizer&>(step).entry;
                 setField("AddressVO_Amtsgericht", entry.getCourt());
                 setField("AddressVO_HandelsRegisterNr", entry.getRegisterNumber());
             });
}

void AddressParserStages::guessCourtFromCity()
{
    const QString city = field("AddressVO_City");
    // The city stands in for the court only with a register number, no court, country code DE and
    // a city that is itself a court town.
    if (field("AddressVO_HandelsRegisterNr").isNull() || !field("AddressVO_Amtsgericht").isNull() ||
        field("AddressVO_CountryISO") != QLatin1String("DE") || city.isNull() ||
        !CommercialRegisterRecognizer::isCourtTown(city))
        return;
    setField("AddressVO_Amtsgericht", city);
}

QString AddressParserStages::guessState(const QString& zip, const QString& countryIso)
{
    // The arguments change places here: this method takes the ZIP code first, the table the
    // country. Both are strings, so a mix-up would still compile.
    return ZipStateTables::guessState(countryIso, zip);
}

void AddressParserStages::parseName()
{
    // A last name marks the whole name as known, and the step is not even built.
    if (!field("AddressVO_Last_Name").isNull())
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
    if (!field("AddressVO_Last_Name").isNull())
        return;
    runStage(
        [this] {
            auto step = std::make_shared<PersonNameParser>(m_monitor);
            step->setMode(1);
            // Whether a company is known is read when the step is built, so a company stage that
            // is to influence this one must run before it.
            step->setCompanyKnown(!field("AddressVO_Company").isNull());
            return step;
        },
        [this](ParserStep& step) {
            PersonNameParser::storeNameOrCompany(static_cast<PersonNameParser&>(step).name, *m_record, *m_lines);
        });
}

void AddressParserStages::parseCompany(int pass)
{
    // Repeated calls with other passes are harmless to a company already found: the first pass
    // that fills the field ends the search.
    if (!field("AddressVO_Company").isNull())
        return;
    runStage(
        [this, pass] {
            auto step = std::make_shared<CompanyRecognizer>(m_monitor);
            step->setPassMode(pass);
            step->setOneLineInput(isOneLineInput());
            return step;
        },
        [this](ParserStep& step) { setField("AddressVO_Company", static_cast<CompanyRecognizer&>(step).company); });
}

bool AddressParserStages::isOneLineInput() const
{
    if (!m_record)
        return false;
    // The raw input is asked, not the line list, which may hold several lines cut from one.
    // Trimming comes first, so a closing line break does not count, and empty input is not one
    // line.
    const QString raw = JavaString::trim(m_record->getRawInputText());
    return !raw.isEmpty() && !raw.contains(QLatin1Char('\n'));
}

void AddressParserStages::parseJobTitle()
{
    // A title already present skips the rest too, including the employer and salutation steps
    // below; finishStages calls employerAfterRole once more.
    if (!field("AddressVO_Job_Title").isNull())
        return;
    runStage([this] { return std::make_shared<JobTitleRecognizer>(m_monitor); },
             [this](ParserStep& step) {
                 // The title is written only when one was found, and the employer only into an
                 // empty company field with the company switch on.
                 const auto& recognizer = static_cast<JobTitleRecognizer&>(step);
                 if (!recognizer.jobTitle.isNull())
                     setField("AddressVO_Job_Title", recognizer.jobTitle);
                 // The role's line is taken whole: a firm written after its
                 // comma (a legal form or a company word) is the employer.
                 if (!recognizer.employer.isEmpty() && field("AddressVO_Company").isNull() &&
                     isOn("parser.company.active"))
                     setField("AddressVO_Company", recognizer.employer);
             });
    // These two run outside the stage, on the record's fields alone, so they run even if the step
    // did not complete.
    if (isOn("parser.company.active"))
        employerAfterRole();
    salutationFromRole();
}

void AddressParserStages::employerAfterRole()
{
    // "Founder & CEO, Tidewater Robotics" beside kevin@tidewater.ai: the
    // words after the comma that the mail domain repeats are the employer.
    const QString title = field("AddressVO_Job_Title");
    // The last comma counts, so earlier commas stay in the title. No comma gives -1 and a leading
    // comma 0; neither leaves a role in front.
    const qsizetype comma = title.lastIndexOf(QLatin1Char(','));
    if (comma <= 0 || !field("AddressVO_Company").isNull())
        return;
    const QString employer = JavaString::trim(title.mid(comma + 1));
    const QString domain = JavaString::toLowerCase(EmailRecognizer::domainOf(field("AddressVO_Email")));
    const QString firstWord = JavaString::toLowerCase(employer.section(QLatin1Char(' '), 0, 0));
    // In the example "tidewater" has nine letters and begins "tidewater.ai", so the text is split.
    // Words under four letters could match a domain by chance, and a second role, as in "Founder,
    // CEO", is no employer.
    if (employer.isEmpty() || domain.isEmpty() || firstWord.size() < 4 || !domain.startsWith(firstWord) ||
        JobTitleRecognizer::isJobTitleText(employer))
        return;
    setField("AddressVO_Company", employer);
    // The title keeps only "Founder & CEO". With the company now filled, a second call returns
    // early and cannot cut the title again.
    setField("AddressVO_Job_Title", JavaString::trim(title.left(comma)));
}

void AddressParserStages::salutationFromRole()
{
    // "Andrea Zimmermann-Gut, Tierärztin": where the first name leaves the
    // gender open, a German role in its female form tells it.
    const QString first = field("AddressVO_First_Name");
    const QString salutation = JavaString::trim(field("AddressVO_Salutation"));
    if (opensWithSalutationWord(salutation))
        return;
    if (first.isEmpty() || !JobTitleRecognizer::isFemaleRole(field("AddressVO_Job_Title")))
        return;
    const QString gender = FirstNameTable::genderOf(first);
    // Here a name without any mark goes on as well as one marked "u", unlike in
    // salutationByCountry: the female role is evidence enough, and only a known gender stops it.
    if (!gender.isNull() && gender != QLatin1String("u"))
        return;
    const QString word = FirstNameTable::femaleSalutation(FirstNameSalutation::interfaceLanguageCode());
    setField("AddressVO_Salutation", salutation.isEmpty() ? word : word + QLatin1Char(' ') + salutation);
}

void AddressParserStages::parseEmails()
{
    // The step is needed as long as one of the two fields is free. The first address is stored
    // before the second is compared, so the comparison is with what the record really holds.
    if (!field("AddressVO_Email").isNull() && !field("AddressVO_Email_2").isNull())
        return;
    runStage([this] { return std::make_shared<EmailRecognizer>(m_monitor); },
             [this](ParserStep& s) {
                 auto& step = static_cast<EmailRecognizer&>(s);
                 if (field("AddressVO_Email").isNull())
                     setField("AddressVO_Email", step.firstEmail);
                 // A second field holding a copy of the first is no second address.
                 if (field("AddressVO_Email_2").isNull()
                     && !EmailRecognizer::sameAddress(step.secondEmail, field("AddressVO_Email")))
                     setField("AddressVO_Email_2", step.secondEmail);
             });
}

void AddressParserStages::parseWebSite(int domainMode)
{
    if (!field("AddressVO_Web_Site").isNull())
        return;
    runStage(
        [this, domainMode] {
            auto step = std::make_shared<DomainRecognizer>(m_monitor);
            step->setMode(domainMode);
            return step;
        },
        [this](ParserStep& s) {
            auto& step = static_cast<DomainRecognizer&>(s);
            setField("AddressVO_Web_Site", step.webSite);
            // The country code is remembered only when no site was taken. With a site it is
            // cleared, and countryFromWebDomain works the code out from the stored site instead.
            m_citedSiteCountry = step.webSite.isNull() ? step.countryCode : QString();
        });
}

void AddressParserStages::countryFromEmailDomain()
{
    // The code is set only while none is known, so of the mail and web stages the one that runs
    // first and finds a country decides.
    if (!field("AddressVO_CountryISO").isNull() || field("AddressVO_Email").isNull())
        return;
    setField("AddressVO_CountryISO", EmailRecognizer::countryOfEmail(field("AddressVO_Email")));
}

void AddressParserStages::countryFromWebDomain(int domainMode)
{
    if (!field("AddressVO_CountryISO").isNull())
        return;
    // Without a site the country remembered by parseWebSite is used, so that stage has to run
    // before this one.
    if (field("AddressVO_Web_Site").isNull()) {
        if (!m_citedSiteCountry.isNull())
            setField("AddressVO_CountryISO", m_citedSiteCountry);
        return;
    }
    // This step serves only to ask about a single text; it reads no lines and therefore runs
    // directly, without a snapshot or time limit.
    DomainRecognizer step(m_monitor);
    step.setMode(domainMode);
    setField("AddressVO_CountryISO", step.countryCodeOf(field("AddressVO_Web_Site")));
}

void AddressParserStages::parseWebFormFields()
{
    std::shared_ptr<LabelledValueExtraction> extraction = WebFormFieldStage::installed();
    if (!extraction || !m_record || !isOn("IMPORT_EXTRACT_FIELDS_ENABLED"))
        return;
    // Capturing by reference is possible because runStage calls both functions before it returns.
    runStage([&]() { return std::make_shared<WebFormFieldStep>(m_monitor, extraction, m_preferenceStore, *m_record); },
             [this](ParserStep& step) { static_cast<WebFormFieldStep&>(step).copyChangedFields(*m_record); });
}

void AddressParserStages::parseLabelledFields()
{
    if (!m_lines || isCanceled())
        return;
    using Concept = FieldLabelTable::Concept;
    // With a switch off, its labelled lines keep their state and stay free for other stages.
    const bool companyOn = isOn("parser.company.active");
    const bool titleOn = isOn("parser.job_title.active");
    for (int i = 0; i < m_lines->size(); ++i) {
        ClassifiedLine* line = m_lines->getLine(i);
        // Lines already claimed, for instance by user-defined values, are not read a second time.
        if (!line->isUndefined())
            continue;
        const LabelledLines::Split split = LabelledLines::split(line->getText());
        // A label with nothing usable behind it leaves the line undefined.
        if (!split.found || split.value.isEmpty() || LabelledLines::isPlaceholder(split.value))
            continue;
        const Concept kind = FieldLabelTable::conceptOf(split.label);
        // "Title: Operations Director" names a role, "Title: Dr." a title.
        const bool roleAsTitle = kind == Concept::Salutation &&
                                 FieldLabelTable::normalize(split.label) == QLatin1String("title") &&
                                 JobTitleRecognizer::isJobTitleText(split.value);
        if (kind == Concept::Company && companyOn) {
            if (field("AddressVO_Company").isNull())
                setField("AddressVO_Company", split.value);
            // The line is claimed even when the company was already known: the first labelled
            // value wins, and a later one is not left over as free text.
            m_lines->setCode(line, ClassifiedLine::Company);
        } else if ((kind == Concept::JobTitle || roleAsTitle) && titleOn) {
            // "Zahnärztin (verliehen in Deutschland)": a remark in brackets
            // after the role is no part of it.
            QString role = split.value;
            // The cut is at the last opening bracket, so "Zahnärztin (verliehen in Deutschland)"
            // becomes "Zahnärztin", while of two remarks only the last goes. A text that begins
            // with a bracket is kept whole, as cutting could leave nothing.
            if (role.endsWith(QLatin1Char(')')) && role.indexOf(QLatin1Char('(')) > 0)
                role = JavaString::trim(role.left(role.lastIndexOf(QLatin1Char('('))));
            // An imprint's legal professional title ("Berufsbezeichnung")
            // is the role only where no person's role is written.
            if (FieldLabelTable::normalize(split.label).contains(QLatin1String("berufsbezeichnung")))
                m_professionTitle = role;
            else if (field("AddressVO_Job_Title").isNull())
                setField("AddressVO_Job_Title", role);
            // Claimed in each of the three cases above: stored as role, kept as professional
            // title, or passed over because a role was already there.
            m_lines->setCode(line, ClassifiedLine::JobTitle);
        }
    }
}
