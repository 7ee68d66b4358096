/*
 * Turns a ZIP into a state name through lookup tables that are read from resources when first
 * needed. guessState() picks the country's table; the German one answers directly, while the Swiss
 * and Austrian lookups go from ZIP to a short code and from there to a name. Loading runs under a
 * once flag per table, so threads can share one lookup object, as the static ZipStateTables
 * methods do. The prefix table at the end stands apart and is read as text.
 */
#include "ZipStateTables.h"

#include "PackedTable.h"
#include "PropertiesLoader.h"
#include "util/JavaString.h"

#include <memory>

namespace {

const QString kRes = QStringLiteral("orv2/addressparser/parser/res/");

// A resource whose reading throws a std::exception becomes an empty table, so lookups find nothing
// instead of failing; the callers keep the result, so the read is not tried again.
std::shared_ptr<ReferenceProperties> load(const QString& name)
{
    try {
        return PropertiesLoader::loadFromResource(kRes + name);
    } catch (const std::exception&) {
        return PropertiesLoader::createEmpty();
    }
}

const ReferenceProperties& prefixCountries()
{
    static const std::shared_ptr<ReferenceProperties> table = load(QStringLiteral("plzCountries.properties"));
    return *table;
}

} // namespace

// The ZIP tables (thousands of codes each) ship packed and are searched
// where they lie; the small tables of state names are read as text.
struct ZipStateLookup::LazyTable {
    explicit LazyTable(const char* file) : name(QString::fromLatin1(file)) {}
    const QString name;
    std::once_flag once;
    std::shared_ptr<const PackedTable> packed;
    std::shared_ptr<ReferenceProperties> table;

    void ensureLoaded()
    {
        // Threads that arrive during the load wait here and then see the pointers it set. If the
        // load throws, the flag stays open and the next call tries again.
        std::call_once(once, [this] {
            if (name.endsWith(QLatin1String(".kvpt")))
                packed = PackedTable::fromResource(kRes + name);
            else
                table = load(name);
        });
    }
    QString value(const QString& key)
    {
        ensureLoaded();
        return packed ? packed->value(key) : table->getProperty(key);
    }
    bool isEmpty()
    {
        ensureLoaded();
        return packed ? packed->size() == 0 : table->isEmpty();
    }
};

ZipStateLookup::ZipStateLookup()
    : m_german(std::make_unique<LazyTable>("zip.kvpt")),
      m_austrianZips(std::make_unique<LazyTable>("AT/at_zip_bl.kvpt")),
      m_austrianNames(std::make_unique<LazyTable>("AT/at_bl.properties")),
      m_swissZips(std::make_unique<LazyTable>("CH/ch_zip_kt.kvpt")),
      m_swissNames(std::make_unique<LazyTable>("CH/ch_kt.properties"))
{
}

// Defined here because unique_ptr can delete a LazyTable only where the struct is complete.
ZipStateLookup::~ZipStateLookup() = default;

QString ZipStateLookup::guessState(const QString& iso, const QString& zip) const
{
    const QString code = JavaString::trim(iso);
    const QString z = JavaString::trim(zip);
    if (code.isEmpty() || z.isEmpty())
        return QString();
    if (code.compare(QLatin1String("DE"), Qt::CaseInsensitive) == 0)
        return germanState(z);
    if (code.compare(QLatin1String("CH"), Qt::CaseInsensitive) == 0)
        return swissCanton(z);
    if (code.compare(QLatin1String("AT"), Qt::CaseInsensitive) == 0)
        return austrianState(z);
    return QString();
}

// Can be const although the first call loads the table: the pointer is const, not what it points
// to.
QString ZipStateLookup::germanState(const QString& zip) const
{
    return m_german->value(JavaString::trim(zip));
}

QString ZipStateLookup::swissCanton(const QString& zip) const
{
    const QString canton = m_swissZips->value(JavaString::trim(zip));
    if (canton.isNull())
        return QString();
    // Without the names table the code itself is the best answer there is.
    if (m_swissNames->isEmpty())
        return canton;
    return m_swissNames->value(canton);
}

QString ZipStateLookup::austrianState(const QString& zip) const
{
    const QString land = m_austrianZips->value(JavaString::trim(zip));
    return land.isNull() ? QString() : m_austrianNames->value(land);
}

const ZipStateLookup& ZipStateTables::shared()
{
    // Kept for the whole process: abandoned workers may still read it at exit.
    static const ZipStateLookup* const tables = new ZipStateLookup();
    return *tables;
}

QString ZipPrefixCountryTable::countryForPrefix(const QString& code)
{
    // " d " is looked up as "D"; a value of nothing but blanks counts as no entry.
    const QString value = JavaString::trim(prefixCountries().getProperty(JavaString::trim(code).toUpper()));
    return value.isEmpty() ? QString() : value;
}
