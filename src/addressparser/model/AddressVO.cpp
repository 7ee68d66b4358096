/*
 * Keeps a contact record as one holder per field id and reaches the holders by their position in
 * the id table. Ordinary writes go through setField, which cleans and trims the value; copy and
 * clear write to the holders directly. getField serves stored fields and also derived ones, such
 * as the full name or a street line, which are worked out on each call. The unparsed text has a
 * mutex of its own.
 */
#include "AddressVO.h"

#include "AddressFormatter.h"
#include "FieldSuppression.h"
#include "util/JavaString.h"
#include "util/StringUtil.h"
#include "util/KvException.h"
#include "util/Messages.h"

#include <QHash>
#include <algorithm>
#include <array>

namespace {
// A position in this list is also the position in m_holders and the order in which fields are
// printed. kFieldCount has to equal the list's length, since copy runs over that many entries.
const QStringList kFieldIds = {
    QStringLiteral("AddressVO_Salutation"),
    QStringLiteral("AddressVO_First_Name"),
    QStringLiteral("AddressVO_Last_Name"),
    QStringLiteral("AddressVO_Company"),
    QStringLiteral("AddressVO_Job_Title"),
    QStringLiteral("AddressVO_street1"),
    QStringLiteral("AddressVO_street1HouseNumber"),
    QStringLiteral("AddressVO_street2"),
    QStringLiteral("AddressVO_street2HouseNumber"),
    QStringLiteral("AddressVO_City"),
    QStringLiteral("AddressVO_Zip"),
    QStringLiteral("AddressVO_State"),
    QStringLiteral("AddressVO_Country"),
    QStringLiteral("AddressVO_CountryISO"),
    QStringLiteral("AddressVO_CountryISO_hint"),
    QStringLiteral("AddressVO_Web_Site"),
    QStringLiteral("AddressVO_Phone_2"),
    QStringLiteral("AddressVO_Phone"),
    QStringLiteral("AddressVO_Fax"),
    QStringLiteral("AddressVO_Mobile"),
    QStringLiteral("AddressVO_Pager"),
    QStringLiteral("AddressVO_Email"),
    QStringLiteral("AddressVO_Email_2"),
    QStringLiteral("AddressVO_Postfach"),
    QStringLiteral("AddressVO_PostfachZip"),
    QStringLiteral("AddressVO_PostfachCity"),
    QStringLiteral("AddressVO_PostfachCountry"),
    QStringLiteral("AddressVO_PostfachCountryISO"),
    QStringLiteral("AddressVO_House"),
    QStringLiteral("AddressVO_UST_NR"),
    QStringLiteral("AddressVO_Amtsgericht"),
    QStringLiteral("AddressVO_HandelsRegisterNr"),
    QStringLiteral("AddressVO_LANGUAGE"),
    QStringLiteral("AddressVO_EXTERNE_NUMMER_PERSON"),
    QStringLiteral("AddressVO_EXTERNE_NUMMER_ORGANISATION"),
};

// getField picks these by position, so a change of order here must be made there too. They have no
// holder: isFieldId is false for them and setField throws.
const QStringList kDerivedKeys = {
    QStringLiteral("AddressVO_Street1_With_Number"),
    QStringLiteral("AddressVO_Street2_With_Number"),
    QStringLiteral("AddressVO_AllStreets"),
    QStringLiteral("AddressVO_Anrede"),
    QStringLiteral("AddressVO_Title"),
    QStringLiteral("AddressVO_Name"),
    QStringLiteral("AddressVO_NameOrCompany"),
};

const QHash<QString, int>& fieldIndex()
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        for (int i = 0; i < kFieldIds.size(); ++i)
            h.insert(kFieldIds.at(i), i);
        return h;
    }();
    return index;
}

// The index of a field id, or -1. The stages ask by the same few id texts
// again and again: each thread remembers where the texts it asked with last
// lie and which field they named, and takes that field once the asked text
// still reads as its id (the ids are distinct, so an equal text is that id).
int indexOfField(const QString& id)
{
    struct Slot {
        const QChar* text = nullptr;
        int index = -1;
    };
    thread_local std::array<Slot, 64> recent;
    // The text's address picks the slot: 0x1000 shifted by 3 is 512, which is slot 0 of 64, and
    // 0x1008 gives slot 1. Texts that share a slot push each other out, which costs a hash lookup
    // but never a wrong result.
    Slot& slot = recent[(reinterpret_cast<quintptr>(id.constData()) >> 3) % recent.size()];
    // The address alone proves nothing, because the memory of a string that is gone may hold
    // another id by now; hence the comparison of the text.
    if (slot.index >= 0 && slot.text == id.constData() && kFieldIds.at(slot.index) == id)
        return slot.index;
    const auto it = fieldIndex().constFind(id);
    if (it == fieldIndex().constEnd())
        return -1;
    // Only ids that were found are remembered; an unknown one leaves the slot as it was.
    slot = Slot{id.constData(), *it};
    return *it;
}

// No one means a NUL, a bell or a vertical tab in a name or a street: each
// run of control characters (C0 and DEL) becomes one blank. Tab and line
// breaks stay, as fields that take several lines keep them.
QString withoutControls(const QString& s)
{
    auto isControl = [](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0x7F;
    };
    // Text without such characters, the usual case, is handed back without building a new string.
    if (std::none_of(s.begin(), s.end(), isControl))
        return s;
    QString out;
    out.reserve(s.size());
    bool inRun = false;
    for (QChar c : s) {
        if (isControl(c)) {
            // Only the first control character of a run writes the blank: "A", two bells and "B"
            // become "A B".
            if (!inRun)
                out += QLatin1Char(' ');
            inRun = true;
            continue;
        }
        inRun = false;
        out += c;
    }
    return out;
}

QString orNull(const QString& s)
{
    return s.isNull() ? QStringLiteral("null") : s;
}

// Each CR, LF and TAB becomes one blank, so a pasted multi-line street
// keeps its words apart.
QString lineBreaksToBlanks(const QString& s)
{
    if (s.isNull())
        return s;
    QString r = s;
    for (QChar& c : r) {
        // The replacement is one for one, so a CR LF pair leaves two blanks.
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    }
    return r;
}

void requireId(const QString& id)
{
    // A null id is a caller's mistake and throws here, for reading as well as writing. An unknown
    // id is treated differently: setField throws, getField returns null.
    if (id.isNull())
        throw IllegalStateException(QStringLiteral("Assertion failed: Value of field is null."));
}

QString joinPresent(const QString& a, const QString& b, const QString& sep)
{
    // Absent means null, not empty: an empty first part would still bring the separator in.
    // Callers therefore pass values already trimmed to null. If both are absent, the result is
    // null.
    if (!a.isNull() && !b.isNull())
        return a + sep + b;
    if (!a.isNull())
        return a;
    return b;
}
} // namespace

const QStringList& AddressVO::fieldIds()
{
    return kFieldIds;
}

const QStringList& AddressVO::derivedKeys()
{
    return kDerivedKeys;
}

bool AddressVO::isFieldId(const QString& id)
{
    return fieldIndex().contains(id);
}

// The street schema is tied to this very record, which is why copy builds a new record and hands
// over only the schema's content.
AddressVO::AddressVO() : m_streetSchema(this)
{
    m_holders.reserve(kFieldCount);
    // Holders are added in the order of kFieldIds, which is what makes the index from indexOfField
    // valid for m_holders.
    for (const QString& id : kFieldIds)
        m_holders.emplace_back(id, AddressParserMessages::getString(id));
}

QString AddressVO::setField(const QString& value, const QString& id)
{
    requireId(id);
    const int index = indexOfField(id);
    if (index < 0)
        throw IllegalArgumentException(QStringLiteral("Not a field of the record: ") + id);
    // Control characters go first, so that a blank left by one at either end is trimmed as well:
    // "Anna" followed by a NUL is stored as "Anna". Blank input is stored as null, and the caller
    // gets back what was stored.
    const QString stored = StringUtil::trimToNull(withoutControls(value));
    m_holders[size_t(index)].setValue(stored);
    return stored;
}

QString AddressVO::getField(const QString& id) const
{
    requireId(id);
    // Stored fields are tried first; only ids that are not among them go through the comparisons
    // with the derived keys.
    if (const int index = indexOfField(id); index >= 0)
        return m_holders[size_t(index)].getValue();
    if (id == kDerivedKeys[0])
        return getStreet1Line();
    if (id == kDerivedKeys[1])
        return getStreet2Line();
    if (id == kDerivedKeys[2])
        return getAllStreets();
    if (id == kDerivedKeys[3])
        return getAnrede();
    if (id == kDerivedKeys[4])
        return getTitle();
    if (id == kDerivedKeys[5])
        return getName();
    if (id == kDerivedKeys[6])
        return getNameOrCompany();
    return QString();
}

AddressFieldHolder* AddressVO::getHolder(const QString& id)
{
    // Null for derived and unknown ids. The holder belongs to the record, and a value set through
    // it skips the cleaning done by setField.
    auto it = fieldIndex().constFind(id);
    return it == fieldIndex().constEnd() ? nullptr : &m_holders[size_t(*it)];
}

const AddressFieldHolder* AddressVO::getHolder(const QString& id) const
{
    auto it = fieldIndex().constFind(id);
    return it == fieldIndex().constEnd() ? nullptr : &m_holders[size_t(*it)];
}

QString AddressVO::setStreet1(const QString& value)
{
    // Breaks and tabs must be replaced before setField, which lets them through.
    return setField(lineBreaksToBlanks(value), QStringLiteral("AddressVO_street1"));
}

QString AddressVO::setStreet2(const QString& value)
{
    return setField(lineBreaksToBlanks(value), QStringLiteral("AddressVO_street2"));
}

QString AddressVO::setCountry(const QString& name)
{
    const QString stored = setField(name, QStringLiteral("AddressVO_Country"));
    // The ISO code is written only if one is found for the name; otherwise the code already in the
    // record stays. The return value is the stored name, not the code.
    if (!JavaString::trim(name).isEmpty()) {
        const QString code = StringUtil::trimToNull(ParserServices::getIsoCode(name));
        if (!code.isNull())
            setField(code, QStringLiteral("AddressVO_CountryISO"));
    }
    return stored;
}

QString AddressVO::getStreet1Line() const
{
    // A blank line becomes null, so that getAllStreets can leave it out together with its
    // separator.
    return StringUtil::trimToNull(m_streetSchema.street1Line());
}

QString AddressVO::getStreet2Line() const
{
    return StringUtil::trimToNull(m_streetSchema.street2Line());
}

QString AddressVO::getPostBoxLine() const
{
    return StringUtil::trimToNull(m_streetSchema.postBoxLine());
}

QString AddressVO::getAllStreets(const QString& separator) const
{
    if (separator.isNull())
        throw IllegalStateException(QStringLiteral("Assertion failed: Value of sep is null."));
    // Lines "A 1" and "B 2" with the separator ", " give "A 1, B 2"; a single line comes back
    // without the separator. An empty separator is accepted, a null one is not.
    return joinPresent(getStreet1Line(), getStreet2Line(), separator);
}

QString AddressVO::getHouseAndStreet1() const
{
    return joinPresent(getHouse(), getStreet1(), QStringLiteral(" "));
}

QString AddressVO::getName() const
{
    const QString name =
        joinPresent(StringUtil::trimToNull(getFirst_Name()), StringUtil::trimToNull(getLast_Name()), QStringLiteral(" "));
    // Unlike the street lines, an absent name is an empty string and not null, so callers have to
    // test with isEmpty.
    return name.isNull() ? QStringLiteral("") : name;
}

QString AddressVO::getNameOrCompany() const
{
    const QString name = getName();
    if (!name.isEmpty())
        return name;
    // The company counts only if both first and last name are absent.
    const QString company = JavaString::trim(getCompany());
    return company.isNull() ? QStringLiteral("") : company;
}

QString AddressVO::getAnrede() const
{
    const QString salutation = getSalutation();
    if (salutation.isNull())
        return QString();
    // The added " x" gives the splitter a word after the salutation: "Frau Dr." goes in as "Frau
    // Dr. x". That word is not read from the result. A failed split gives null.
    const AcademicTitleSplit split = ParserServices::splitAcademicTitle(salutation + QStringLiteral(" x"));
    return split.success ? StringUtil::trimToNull(split.salutation) : QString();
}

QString AddressVO::getTitle() const
{
    const QString salutation = getSalutation();
    if (salutation.isNull())
        return QString();
    // The splitter gets the same text as in getAnrede and the other part is taken, so the two
    // results belong together.
    const AcademicTitleSplit split = ParserServices::splitAcademicTitle(salutation + QStringLiteral(" x"));
    return split.success ? StringUtil::trimToNull(split.title) : QString();
}

void AddressVO::setSuppressionFlag(bool parsed)
{
    m_parsed = parsed;
    // Besides storing the flag, this empties the suppressed fields, whatever the flag's value.
    // Call it after the fields are filled, because a value set later is not removed.
    for (const QString& id : FieldSuppression::getSuppressedFieldIds())
        setField(QString(), id);
}

void AddressVO::appendUnparsedData(const QString& text)
{
    // The lock covers both appends, so the text and its line break stay together when several
    // threads add text.
    std::lock_guard<std::mutex> lock(m_unparsedMutex);
    m_unparsedData += orNull(text);
    m_unparsedData += QLatin1Char('\n');
}

QString AddressVO::getUnparsedData() const
{
    std::lock_guard<std::mutex> lock(m_unparsedMutex);
    // The copy is made under the lock, and the caller gets an empty string rather than null when
    // nothing was added.
    return m_unparsedData.isNull() ? QStringLiteral("") : m_unparsedData;
}

QString AddressVO::applyFormats(PreferenceStore& store)
{
    // Formatting changes the record itself and has to come first, so that the rendered block shows
    // the formatted values.
    AddressFormatter::formatRecord(store, *this);
    return AddressFormatter::renderBlock(*this);
}

std::unique_ptr<AddressVO> AddressVO::copy() const
{
    auto c = std::make_unique<AddressVO>();
    // Only the values are taken over; the new record's constructor has already set the ids and
    // labels.
    for (int i = 0; i < kFieldCount; ++i)
        c->m_holders[size_t(i)].setValue(StringUtil::trimToNull(getField(kFieldIds.at(i))));
    c->m_parsed = m_parsed;
    // The copy keeps its own street schema object and receives just the order, so its street lines
    // are built from its own fields.
    c->m_streetSchema.setSchema(m_streetSchema.getSchema());
    c->m_sourceText = m_sourceText;
    c->m_inputText = m_inputText;
    c->m_rawInputText = m_rawInputText;
    c->m_lines = m_lines;
    c->m_hasLines = m_hasLines;
    c->m_userFields = m_userFields.copy();
    // Read through the getter, which takes this record's lock; the new record is not shared yet
    // and needs none.
    c->m_unparsedData = getUnparsedData();
    // The line analysis belongs to the parse that made this record.
    c->m_textLines.reset();
    return c;
}

void AddressVO::clear()
{
    // The holders stay in place with ids and labels, as field access relies on their positions;
    // only the values go.
    for (AddressFieldHolder& h : m_holders)
        h.setValue(QString());
    m_rawInputText = QString();
    m_inputText = QString();
    m_sourceText = QString();
    clearLines();
    m_textLines.reset();
    m_parsed = false;
    // The lock is taken last because it guards the unparsed text alone, not the members reset
    // above.
    std::lock_guard<std::mutex> lock(m_unparsedMutex);
    m_unparsedData.clear();
}

QString AddressVO::toString() const
{
    QString s;
    for (const AddressFieldHolder& h : m_holders)
        s += h.toString() + QLatin1Char('\n');
    s += QStringLiteral("UnparsedData: ") + orNull(m_inputText) + QLatin1Char('\n');
    return s;
}

QString AddressVO::getDebugText() const
{
    QString s;
    for (const AddressFieldHolder& h : m_holders) {
        if (h.getId() == QLatin1String("AddressVO_CountryISO_hint"))
            continue;
        // Blank fields are left out here, while toString prints a line for each field.
        if (!JavaString::trim(h.getValue()).isEmpty())
            s += h.getId() + QLatin1Char(' ') + h.getValue() + QLatin1Char('\n');
    }
    s += QStringLiteral("ParseField: ") + orNull(m_inputText) + QStringLiteral("\n\n");
    return s;
}
