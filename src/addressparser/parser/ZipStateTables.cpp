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

#define KV_ZIP_TABLE(fn, file)                                                   \
    const ReferenceProperties& fn()                                               \
    {                                                                              \
        static const std::shared_ptr<ReferenceProperties> table = load(QStringLiteral(file)); \
        return *table;                                                             \
    }

KV_ZIP_TABLE(germanStates, "zip.properties")
KV_ZIP_TABLE(austrianZips, "AT/at_zip_bl.properties")
KV_ZIP_TABLE(austrianNames, "AT/at_bl.properties")
KV_ZIP_TABLE(swissZips, "CH/ch_zip_kt.properties")
KV_ZIP_TABLE(swissNames, "CH/ch_kt.properties")
KV_ZIP_TABLE(prefixCountries, "plzCountries.properties")

#undef KV_ZIP_TABLE

} // namespace

QString ZipStateTables::guessState(const QString& iso, const QString& zip)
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

QString ZipStateTables::germanState(const QString& zip)
{
    return germanStates().getProperty(JavaString::trim(zip));
}

QString ZipStateTables::swissCanton(const QString& zip)
{
    const QString canton = swissZips().getProperty(JavaString::trim(zip));
    if (canton.isNull())
        return QString();
    // Without the names table the code itself is the best answer there is.
    if (swissNames().isEmpty())
        return canton;
    return swissNames().getProperty(canton);
}

QString ZipStateTables::austrianState(const QString& zip)
{
    const QString land = austrianZips().getProperty(JavaString::trim(zip));
    return land.isNull() ? QString() : austrianNames().getProperty(land);
}

QString ZipPrefixCountryTable::countryForPrefix(const QString& code)
{
    const QString value = JavaString::trim(prefixCountries().getProperty(JavaString::trim(code).toUpper()));
    return value.isEmpty() ? QString() : value;
}
