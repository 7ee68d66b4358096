#include "ZipStateTables.h"

#include "PropertiesLoader.h"
#include "util/JavaString.h"

#include <memory>

namespace {

const QString kRes = QStringLiteral("orv2/addressparser/parser/res/");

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

struct ZipStateLookup::LazyTable {
    explicit LazyTable(const char* file) : name(QString::fromLatin1(file)) {}
    const QString name;
    std::once_flag once;
    std::shared_ptr<ReferenceProperties> table;
};

ZipStateLookup::ZipStateLookup()
    : m_german(std::make_unique<LazyTable>("zip.properties")),
      m_austrianZips(std::make_unique<LazyTable>("AT/at_zip_bl.properties")),
      m_austrianNames(std::make_unique<LazyTable>("AT/at_bl.properties")),
      m_swissZips(std::make_unique<LazyTable>("CH/ch_zip_kt.properties")),
      m_swissNames(std::make_unique<LazyTable>("CH/ch_kt.properties"))
{
}

ZipStateLookup::~ZipStateLookup() = default;

const ReferenceProperties& ZipStateLookup::table(LazyTable& slot) const
{
    std::call_once(slot.once, [&slot] { slot.table = load(slot.name); });
    return *slot.table;
}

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

QString ZipStateLookup::germanState(const QString& zip) const
{
    return table(*m_german).getProperty(JavaString::trim(zip));
}

QString ZipStateLookup::swissCanton(const QString& zip) const
{
    const QString canton = table(*m_swissZips).getProperty(JavaString::trim(zip));
    if (canton.isNull())
        return QString();
    // Without the names table the code itself is the best answer there is.
    const ReferenceProperties& names = table(*m_swissNames);
    if (names.isEmpty())
        return canton;
    return names.getProperty(canton);
}

QString ZipStateLookup::austrianState(const QString& zip) const
{
    const QString land = table(*m_austrianZips).getProperty(JavaString::trim(zip));
    return land.isNull() ? QString() : table(*m_austrianNames).getProperty(land);
}

const ZipStateLookup& ZipStateTables::shared()
{
    // Kept for the whole process: abandoned workers may still read it at exit.
    static const ZipStateLookup* const tables = new ZipStateLookup();
    return *tables;
}

QString ZipPrefixCountryTable::countryForPrefix(const QString& code)
{
    const QString value = JavaString::trim(prefixCountries().getProperty(JavaString::trim(code).toUpper()));
    return value.isEmpty() ? QString() : value;
}
