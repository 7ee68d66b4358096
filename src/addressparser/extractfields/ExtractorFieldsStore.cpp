/*
 * Owns the extraction fields, loads and saves their labels and runs the extraction over the lines
 * of a text. A label is kept from being added to a second field by addIdentifier and
 * setUniqueIdentifiers. m_others caches, per field, the labels of all the other fields; it is
 * rebuilt on reading only when empty, so label changes show up there after it has been cleared.
 * The store's mutex is taken before a field's own mutex, and extraction itself runs on copies
 * after the store's lock is released.
 */
#include "ExtractorFieldsStore.h"

#include "ExtractorField.h"
#include "ExtractorFieldsXml.h"
#include "addressparser/model/AddressVO.h"
#include "addressparser/parser/AddressExtractor.h"
#include "addressparser/parser/ExtractorFactory.h"
#include "addressparser/parser/FieldExtractor.h"
#include "addressparser/parser/NameExtractor.h"
#include "addressparser/parser/StreetExtractor.h"
#include "addressparser/parser/TextLines.h"
#include "addressparser/parser/ZipCityExtractor.h"
#include "util/AppLogger.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"

namespace {

AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("ExtractorFieldsStore"));
    return LOG;
}

enum class Kind { Address, ZipCity, Value, Name, Street };

struct FieldSpec {
    const char* id;
    Kind kind;
};

// The row order is the order of fieldIds(), of the saved parts and of the offers made for a line.
// A row too many does not compile, but a missing one would leave an entry with a null id, so
// FIELD_COUNT must change together with the table.
constexpr FieldSpec kFields[ExtractorFieldsStore::FIELD_COUNT] = {
    {"Extractor_Address", Kind::Address},
    {"Extractor_ZipCity", Kind::ZipCity},
    {"AddressVO_Salutation", Kind::Value},
    {"AddressVO_First_Name", Kind::Value},
    {"AddressVO_Last_Name", Kind::Value},
    {"Extractor_Name", Kind::Name},
    {"AddressVO_Job_Title", Kind::Value},
    {"AddressVO_Company", Kind::Value},
    {"AddressVO_Street1_With_Number", Kind::Street},
    {"AddressVO_Street2_With_Number", Kind::Street},
    {"AddressVO_Zip", Kind::Value},
    {"AddressVO_City", Kind::Value},
    {"AddressVO_State", Kind::Value},
    {"AddressVO_Country", Kind::Value},
    {"AddressVO_Postfach", Kind::Value},
    {"AddressVO_Phone", Kind::Value},
    {"AddressVO_Phone_2", Kind::Value},
    {"AddressVO_Mobile", Kind::Value},
    {"AddressVO_Fax", Kind::Value},
    {"AddressVO_Pager", Kind::Value},
    {"AddressVO_Email", Kind::Value},
    {"AddressVO_Email_2", Kind::Value},
    {"AddressVO_Web_Site", Kind::Value},
};

std::unique_ptr<FieldExtractor> makeExtractor(Kind kind)
{
    switch (kind) {
    case Kind::Address:
        return std::make_unique<AddressExtractor>();
    case Kind::ZipCity:
        return std::make_unique<ZipCityExtractor>();
    case Kind::Name:
        return std::make_unique<NameExtractor>();
    case Kind::Street:
        return std::make_unique<StreetExtractor>();
    case Kind::Value:
        break;
    }
    // Kind::Value leaves the switch to end here, so the function returns an extractor on every
    // path.
    return std::make_unique<ValueExtractor>();
}

/// An empty label would "occur" in every line, a null one cannot be searched.
QStringList searchable(const QStringList& identifiers)
{
    QStringList result;
    for (const QString& identifier : identifiers) {
        if (!identifier.isEmpty())
            result.append(identifier);
    }
    return result;
}

} // namespace

ExtractorFieldsStore& ExtractorFieldsStore::instance()
{
    // A function-local static is built on first use, and the language makes that safe when two
    // threads arrive together.
    static ExtractorFieldsStore store;
    return store;
}

ExtractorFieldsStore::ExtractorFieldsStore()
{
    for (const FieldSpec& spec : kFields) {
        // The vector holds pointers, so fields keep their address while it grows and the raw
        // pointers in m_byId and m_others stay valid for the store's life.
        m_fields.push_back(std::make_unique<ExtractorField>(QLatin1String(spec.id), makeExtractor(spec.kind)));
        m_byId.insert(m_fields.back()->getId(), m_fields.back().get());
    }
}

ExtractorFieldsStore::~ExtractorFieldsStore() = default;

const QStringList& ExtractorFieldsStore::fieldIds()
{
    static const QStringList ids = [] {
        QStringList list;
        for (const FieldSpec& spec : kFields)
            list.append(QLatin1String(spec.id));
        return list;
    }();
    return ids;
}

QList<ExtractorField*> ExtractorFieldsStore::getFields(PreferenceStore& store)
{
    readIdentifiers(store);
    return fields();
}

// Takes no lock, because m_fields does not change after the constructor; the labels inside are
// guarded by each field.
QList<ExtractorField*> ExtractorFieldsStore::fields() const
{
    QList<ExtractorField*> list;
    for (const auto& field : m_fields)
        list.append(field.get());
    return list;
}

ExtractorField* ExtractorFieldsStore::getField(const QString& id) const
{
    return id.isNull() ? nullptr : m_byId.value(id, nullptr);
}

QString ExtractorFieldsStore::labelOf(const ExtractorField* field)
{
    return field ? AddressParserMessages::getString(field->getId()) : QString();
}

void ExtractorFieldsStore::readIdentifiers(PreferenceStore& store)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // The flag stays false after an absent or empty preference, so the next call looks again. Once
    // a text was found, later calls keep the labels in memory, including edits not yet saved.
    if (!m_loaded)
        m_loaded = ExtractorFieldsXml::readIdentifiers(fields(), store);
    if (m_others.isEmpty())
        collectOtherIdentifiersLocked();
}

void ExtractorFieldsStore::rereadIdentifiers(PreferenceStore& store)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Fields named in the preference lose unsaved edits here; fields it does not name keep their
    // labels.
    m_loaded = ExtractorFieldsXml::readIdentifiers(fields(), store);
    if (m_others.isEmpty())
        collectOtherIdentifiersLocked();
}

void ExtractorFieldsStore::writeIdentifiers(PreferenceStore& store)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    ExtractorFieldsXml::writeIdentifiers(fields(), store);
    // The cached map may predate the labels just written; emptying it makes the next read rebuild
    // it.
    m_others.clear();
}

void ExtractorFieldsStore::collectOtherIdentifiers()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    collectOtherIdentifiersLocked();
}

// The caller must hold m_mutex. With A {"Tel"}, B {"Fax"} and C {"Ort"}, the entry of B becomes
// {"Tel", "Ort"}.
void ExtractorFieldsStore::collectOtherIdentifiersLocked()
{
    m_others.clear();
    for (const auto& field : m_fields) {
        QStringList others;
        for (const auto& other : m_fields) {
            if (other.get() != field.get())
                others.append(other->getIdentifiers());
        }
        m_others.insert(field.get(), others);
    }
}

QStringList ExtractorFieldsStore::otherIdentifiers(const ExtractorField* field) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Empty both for an unknown field and while the map is cleared; hasOtherIdentifiers tells
    // whether it is filled.
    return m_others.value(field);
}

bool ExtractorFieldsStore::hasOtherIdentifiers() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return !m_others.isEmpty();
}

void ExtractorFieldsStore::clearOtherIdentifiers()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_others.clear();
}

bool ExtractorFieldsStore::isLoaded() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_loaded;
}

void ExtractorFieldsStore::setLoaded(bool loaded)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_loaded = loaded;
}

bool ExtractorFieldsStore::holdsIdentifierLocked(const QString& identifier) const
{
    for (const auto& field : m_fields) {
        for (const QString& held : field->getIdentifiers()) {
            // QString compares null and empty as equal, so the null state is checked separately.
            // The comparison is case-sensitive: "Tel" and "tel" are two labels.
            if (held.isNull() == identifier.isNull() && held == identifier)
                return true;
        }
    }
    return false;
}

void ExtractorFieldsStore::addIdentifier(const QString& identifier, ExtractorField* field)
{
    if (!field || identifier.isEmpty())
        return;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // The check covers the target field too, so adding a label twice has no effect. Check and
    // append share one lock, so no other writer can slip in between.
    if (holdsIdentifierLocked(identifier))
        return;
    QStringList identifiers = field->getIdentifiers();
    identifiers.append(identifier);
    field->setIdentifiers(identifiers);
}

void ExtractorFieldsStore::setUniqueIdentifiers(const std::optional<QStringList>& identifiers, ExtractorField* field)
{
    if (!field)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Clearing comes first, or the field's own old labels would be found below and dropped from
    // the new list.
    field->clearIdentifiers();
    // An absent or empty list therefore removes all labels of the field.
    if (!identifiers || identifiers->isEmpty())
        return;
    QStringList kept;
    for (const QString& identifier : *identifiers) {
        // `kept` is not stored until the loop ends, so repeats do not block each other. If another
        // field holds "Fax", the list {"Tel", "Fax", "Tel"} leaves {"Tel", "Tel"}.
        if (!holdsIdentifierLocked(identifier))
            kept.append(identifier);
    }
    field->setIdentifiers(kept);
}

void ExtractorFieldsStore::extractFields(PreferenceStore& store, AddressVO& record, TextLines& lines)
{
    if (!store.getBoolean(QLatin1String(ENABLED_KEY)))
        return;
    // A copy of what one field needs for matching, so that label edits made during the run cannot
    // change it halfway.
    struct Offer {
        ExtractorField* field;
        QStringList own;
        QStringList others;
    };
    std::vector<Offer> offers;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        // Locks m_mutex a second time on this thread, which is why the mutex is recursive. Loading
        // and copying under one lock gives all offers the same state of the labels.
        readIdentifiers(store);
        for (const auto& field : m_fields) {
            QStringList own = searchable(field->getIdentifiers());
            if (!own.isEmpty())
                offers.push_back(Offer{field.get(), own, searchable(m_others.value(field.get()))});
        }
    }
    if (offers.empty())
        return;
    for (int i = 0; i < lines.size(); ++i) {
        ClassifiedLine* line = lines.getLine(i);
        // Lines that already have a code are left alone, so extraction does not reclassify them.
        if (!line->isUndefined())
            continue;
        // There is no break after a success: later fields are offered the same line, so one line
        // can fill several fields.
        for (const Offer& offer : offers) {
            try {
                if (offer.field->getExtractor()->extract(line->getText(), &offer.own, &offer.others, record,
                                                         offer.field->getId()))
                    lines.setCode(line, TAKEN_LINE_CODE);
            } catch (const std::bad_alloc&) {
                // bad_alloc derives from std::exception, so it needs its own handler first;
                // otherwise running out of memory would be logged as one field's failure.
                throw;
            } catch (const std::exception& e) {
                // One field that fails leaves the others their chance at the line.
                log()->errorWithCause(QStringLiteral("extractFields() ") + offer.field->getId() + QStringLiteral(": "), e);
            }
        }
    }
}

void ExtractorFieldsStore::reset()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (const auto& field : m_fields)
        field->clearIdentifiers();
    // Map and flag are reset along with the labels, so the next readIdentifiers loads the
    // preference and rebuilds the map.
    m_others.clear();
    m_loaded = false;
}
