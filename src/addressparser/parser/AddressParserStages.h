#pragma once

#include "AddressParserBase.h"

#include <QStringList>

class StreetRecognizer;

/// The stages both parser variants share beyond the base: the tax stages
/// (VAT id, register number, court from city), the recognition stages of
/// names, companies, job titles, e-mail, web and address steps, and the
/// closing steps (country clean-up, state guess).
class AddressParserStages : public AddressParserBase, public AddressTextParser {
public:
    void parse(std::shared_ptr<ProgressMonitor> monitor, PreferenceStore* preferenceStore, AddressVO* record) override;

    /// Overwrites "AddressVO_UST_NR" with the step's result (absent clears).
    virtual void parseVatId();
    /// Overwrites "AddressVO_Amtsgericht" and "AddressVO_HandelsRegisterNr".
    virtual void parseRegisterNumber();
    /// The city as court when a register number has no court, the country
    /// is "DE" and the city is a court town.
    virtual void guessCourtFromCity();

    virtual void parseName();
    virtual void parseNameWithCompany();
    virtual void parseCompany(int pass);
    virtual void parseJobTitle();
    virtual void parseEmails();
    virtual void parseWebSite(int domainMode);
    /// An empty list of rule countries tries every rule.
    virtual void parseAddressByRules(const QStringList& ruleCountries);
    virtual void parseCountryTokens();
    virtual void parseZipCity();
    virtual void parseStreet();
    virtual void parseStreetAgain();
    /// The post-office box stage; the rule stage runs it around its rules.
    virtual void parsePostBox();
    /// The labelled values of a pasted web form, from the lines still
    /// unclassified; only with "IMPORT_EXTRACT_FIELDS_ENABLED" on and an
    /// extraction installed (WebFormFieldStage).
    virtual void parseWebFormFields();
    /// The company and job title of fields a form labels as such; their
    /// lines are then taken. Runs without a worker: it only reads labels.
    virtual void parseLabelledFields();
    /// The salutation a female role gives a first name of open gender.
    void salutationFromRole();
    /// Runs a given street step once and copies its streets.
    void runStreetStep(const std::shared_ptr<StreetRecognizer>& step);
    virtual void countryFromEmailDomain();
    virtual void countryFromWebDomain(int domainMode);

    /// The state the ZIP tables give for the record's ZIP and ISO code, or null.
    static QString guessState(const QString& zip, const QString& countryIso);

protected:
    /// The country of a site the text cites that is not the contact's own
    /// (a form's source page): still a hint where the contact is, used when
    /// the record has no web site to tell it.
    QString m_citedSiteCountry;
    // The legal professional title an imprint labels, the role where the
    // text writes no other.
    QString m_professionTitle;
    /// The state code of the post box's town, for a record whose town is
    /// the box's.
    QString m_postBoxState;
    /// The stage sequence of the variant.
    virtual void runStages() = 0;
    /// Reports an error that ended the sequence.
    virtual void sequenceFailed(const std::exception* error) = 0;
    /// Opens every sequence: the record's change events held back, fresh
    /// lines from the record, then the tax stages when they are switched on.
    void beginStages();
    /// Closes every sequence: the country named in full, the court guessed
    /// from the city, the lines handed to the record and its events let go.
    void finishStages();
    /// Empties the last name of a record without a first name, or else the
    /// company, when it only repeats the country; `ignoreOuterBlanks`
    /// compares the trimmed texts.
    void clearFieldRepeatingCountry(bool ignoreOuterBlanks);
    /// Splits "Role, Employer" where the mail domain names the employer.
    void employerAfterRole();
    /// The salutation of a first name the table leaves open, where the
    /// record's country decides its gender ("Jean" in France).
    void salutationByCountry();
    /// Moves a phone number in a mobile range of the record's country to
    /// the empty mobile field.
    void refileMobileByCountry();
    /// The text the user gave was one line (a pasted one-line address).
    bool isOneLineInput() const;
    /// The stage switch `key` of the store given to parse, read anew.
    bool isOn(const QString& key) const;
    QString field(const QString& id) const;
    void setField(const QString& id, const QString& value);
};
