#pragma once

#include "AddressFieldHolder.h"
#include "ParserServices.h"
#include "StreetSchemaFormatter.h"
#include "UserDefinedFieldSet.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <vector>

class PreferenceStore;

#define KV_ADDRESS_FIELD(Name)                                                   \
    QString get##Name() const { return getField(QStringLiteral("AddressVO_" #Name)); } \
    QString set##Name(const QString& value) { return setField(value, QStringLiteral("AddressVO_" #Name)); }

/// Holds one contact: 35 keyed text fields (trimmed; either non-empty or
/// absent), the read-only keys derived from them, what a parse was given and
/// how the parser saw its lines, the text nothing claimed, and the user's own
/// field values. Used by one thread at a time, so only the buffer of unparsed
/// text takes a lock.
class AddressVO {
public:
    static constexpr int kFieldCount = 35;
    /// The 35 field ids in their fixed order.
    static const QStringList& fieldIds();
    /// The derived read-only keys.
    static const QStringList& derivedKeys();
    static bool isFieldId(const QString& id);

    AddressVO();
    AddressVO(const AddressVO&) = delete;
    AddressVO& operator=(const AddressVO&) = delete;
    virtual ~AddressVO() = default;

    /// Turns each run of control characters other than tab and line breaks
    /// into one blank, trims, stores an empty result as absent and returns
    /// what was stored. Fails for a null id and rejects an id that is no field.
    QString setField(const QString& value, const QString& id);
    /// The value of a field or derived key; null for an unknown id.
    QString getField(const QString& id) const;
    AddressFieldHolder* getHolder(const QString& id);
    const AddressFieldHolder* getHolder(const QString& id) const;
    const std::vector<AddressFieldHolder>& getHolders() const { return m_holders; }

    KV_ADDRESS_FIELD(Salutation)
    KV_ADDRESS_FIELD(First_Name)
    KV_ADDRESS_FIELD(Last_Name)
    KV_ADDRESS_FIELD(Company)
    KV_ADDRESS_FIELD(Job_Title)
    QString getStreet1() const { return getField(QStringLiteral("AddressVO_street1")); }
    KV_ADDRESS_FIELD(street1HouseNumber)
    QString getStreet2() const { return getField(QStringLiteral("AddressVO_street2")); }
    KV_ADDRESS_FIELD(street2HouseNumber)
    KV_ADDRESS_FIELD(City)
    KV_ADDRESS_FIELD(Zip)
    KV_ADDRESS_FIELD(State)
    QString getCountry() const { return getField(QStringLiteral("AddressVO_Country")); }
    KV_ADDRESS_FIELD(CountryISO)
    KV_ADDRESS_FIELD(CountryISO_hint)
    KV_ADDRESS_FIELD(Web_Site)
    KV_ADDRESS_FIELD(Phone_2)
    KV_ADDRESS_FIELD(Phone)
    KV_ADDRESS_FIELD(Fax)
    KV_ADDRESS_FIELD(Mobile)
    KV_ADDRESS_FIELD(Pager)
    KV_ADDRESS_FIELD(Email)
    KV_ADDRESS_FIELD(Email_2)
    KV_ADDRESS_FIELD(Postfach)
    KV_ADDRESS_FIELD(PostfachZip)
    KV_ADDRESS_FIELD(PostfachCity)
    KV_ADDRESS_FIELD(PostfachCountry)
    KV_ADDRESS_FIELD(PostfachCountryISO)
    KV_ADDRESS_FIELD(House)

    /// CR, LF and TAB each become one blank, then as setField.
    QString setStreet1(const QString& value);
    QString setStreet2(const QString& value);
    /// Stores the country; when the country table knows it, also its code.
    QString setCountry(const QString& name);

    QString getStreet1Line() const;
    QString getStreet2Line() const;
    QString getPostBoxLine() const;
    QString getAllStreets(const QString& separator) const;
    QString getAllStreets() const { return getAllStreets(QStringLiteral("\r\n")); }
    QString getHouseAndStreet1() const;
    /// First and last name joined by a blank; "" (not null) when neither.
    QString getName() const;
    QString getNameOrCompany() const;
    QString getAnrede() const;
    QString getTitle() const;

    QString getInputText() const { return m_inputText; }
    void setInputText(const QString& text) { m_inputText = text; }
    QString getRawInputText() const { return m_rawInputText; }
    void setRawInputText(const QString& text) { m_rawInputText = text; }
    QString getSourceText() const { return m_sourceText; }
    void setSourceText(const QString& text) { m_sourceText = text; }
    /// Null list = no lines set (isNull tracked apart from empty).
    const QStringList& getLines() const { return m_lines; }
    bool hasLines() const { return m_hasLines; }
    void setLines(const QStringList& lines) { m_lines = lines; m_hasLines = true; }
    void clearLines() { m_lines.clear(); m_hasLines = false; }
    std::shared_ptr<LineAnalysis> getTextLines() const { return m_textLines; }
    void setTextLines(std::shared_ptr<LineAnalysis> lines) { m_textLines = std::move(lines); }

    bool isParsed() const { return m_parsed; }
    /// Stores the flag, then clears every field the user suppresses
    /// (whatever the flag).
    void setSuppressionFlag(bool parsed);

    void appendUnparsedData(const QString& text);
    QString getUnparsedData() const;

    QStringList getSchema() const { return m_streetSchema.getSchema(); }
    void setSchema(const QStringList& order) { m_streetSchema.setSchema(order); }
    const StreetSchemaFormatter& streetSchema() const { return m_streetSchema; }

    UserDefinedFieldSet& getUserDefinedFields() { return m_userFields; }
    const UserDefinedFieldSet& getUserDefinedFields() const { return m_userFields; }

    /// Applies the stored address formats and renders the record as a
    /// text block (see AddressFormatter).
    QString applyFormats(PreferenceStore& store);

    std::unique_ptr<AddressVO> copy() const;
    void clear();
    QString toString() const;
    QString getDebugText() const;
    /// Part of the parser's result interface; does nothing.
    void done() {}

private:
    std::vector<AddressFieldHolder> m_holders;
    StreetSchemaFormatter m_streetSchema;
    QString m_rawInputText;
    QString m_inputText;
    QStringList m_lines;
    bool m_hasLines = false;
    QString m_sourceText;
    UserDefinedFieldSet m_userFields;
    mutable std::mutex m_unparsedMutex;
    QString m_unparsedData;
    std::shared_ptr<LineAnalysis> m_textLines;
    bool m_parsed = false;
};

#undef KV_ADDRESS_FIELD
