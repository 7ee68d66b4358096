/*
 * Turns state codes into names with the help of properties resources that are read once and kept
 * for the process. There are two caches, each with its own mutex: one by country code and one for
 * the Italian files. A lookup strips outer dots, changes the text to upper case and asks the
 * country's table. Italy takes another path: its province entries hold a name and a region code,
 * and the region code is looked up in a second table.
 */
#include "StateTable.h"

#include "PropertiesLoader.h"
#include "SubstringHelper.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"
#include "util/KvException.h"
#include "util/PropertiesReader.h"
#include "util/Regex.h"

#include <QFile>
#include <mutex>

namespace {

AppLogger* logger()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("StateTable"));
    return LOG;
}

const QString kFolder = QStringLiteral("orv2/addressparser/parser/res/");

// Guards the country tables. It is also held while a table loads, so threads that ask for the same
// country together wait for one read.
std::mutex g_mutex;
// Kept for the process; a table is inserted only once it is complete.
QHash<QString, std::shared_ptr<const QHash<QString, QString>>>& tables()
{
    // Callers hold g_mutex while they use this map; the shared pointers taken from it may be used
    // after the lock is released.
    static auto* t = new QHash<QString, std::shared_ptr<const QHash<QString, QString>>>();
    return *t;
}

// The reference stays valid after the lock is released, because a table is neither changed nor
// deleted once it is in the map.
const QHash<QString, QString>& italianTable(const char* file)
{
    static std::mutex mutex;
    // Kept until the process ends (abandoned parser workers may still read them).
    static auto* loaded = new QHash<QString, const QHash<QString, QString>*>();
    std::lock_guard<std::mutex> lock(mutex);
    const QString name = kFolder + QLatin1String(file);
    auto it = loaded->constFind(name);
    if (it != loaded->constEnd())
        return *it.value();
    auto* table = new QHash<QString, QString>();
    // A file that cannot be opened leaves the table empty, and the empty table is kept too, so it
    // is not tried again.
    StateTable::loadInto(name, *table);
    loaded->insert(name, table);
    return *table;
}

} // namespace

void StateTable::loadInto(const QString& resourceName, QHash<QString, QString>& table)
{
    QFile file(PropertiesLoader::resourcePath(resourceName));
    if (!file.open(QIODevice::ReadOnly))
        return;
    try {
        // The whole file is parsed before the first entry is copied, so a parse that throws leaves
        // the table as it was. Entries of the same key replace those already there.
        const QHash<QString, QString> entries = PropertiesReader::load(file.readAll());
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
            table.insert(it.key(), it.value());
    } catch (const std::exception& e) {
        logger()->errorWithCause(QStringLiteral("Exception while loading properties: "), e);
    }
}

std::shared_ptr<const QHash<QString, QString>> StateTable::tableForCountry(const QString& countryIso)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // The key is the code as passed: "us" and "US" get an entry each, though both read the same
    // resource.
    auto it = tables().constFind(countryIso);
    if (it != tables().constEnd())
        return it.value();
    auto table = std::make_shared<QHash<QString, QString>>();
    // Only plain codes name a resource; anything else has no table.
    static const auto codePattern = Regex::compile(QStringLiteral("^[A-Za-z]{2}$"));
    // "us" reads US/us_states.properties below the folder. The two-letter check also keeps path
    // separators out of the resource name.
    if (codePattern->matches(countryIso))
        loadInto(kFolder + countryIso.toUpper() + QLatin1Char('/') + countryIso.toLower() + QStringLiteral("_states.properties"),
                 *table);
    // An empty table is stored as well, so a country without a resource is looked for only once.
    tables().insert(countryIso, table);
    return table;
}

// An entry reads "name,region code". Unlike italianProvince, this keeps a name in two languages
// whole: "Bolzano / Bolzen,TA" gives the region's name followed by "Bolzano / Bolzen".
QString StateTable::italianState(const QString& code)
{
    if (code.isNull())
        return QString();
    const QString c = code.toUpper();
    const QString province = JavaString::trim(italianTable("IT/it_province.properties").value(c));
    if (province.isEmpty())
        return c;
    const qsizetype comma = province.indexOf(QLatin1Char(','));
    QString provinceName = comma < 0 ? province : JavaString::trim(province.left(comma));
    QString region;
    // An entry without a comma names no region, and the province name stands alone.
    if (comma >= 0) {
        const QString regionCode = JavaString::trim(province.mid(comma + 1));
        region = JavaString::trim(italianTable("IT/it_regions.properties").value(regionCode));
    }
    // Null marks a missing name for the choices below: region and province, else the one that is
    // there, else the code.
    if (provinceName.isEmpty())
        provinceName = QString();
    if (!region.isEmpty() && !provinceName.isNull())
        return region + QLatin1Char(' ') + provinceName;
    if (!region.isEmpty())
        return region;
    if (!provinceName.isNull())
        return provinceName;
    return c;
}

QString StateTable::lookupState(const QString& stateText, const QString& countryIso)
{
    const QString trimmed = JavaString::trim(stateText);
    if (trimmed.isEmpty() || countryIso.isNull())
        return QString();
    // "ca." becomes "CA", the form in which the table's keys are looked up.
    const QString key = SubstringHelper::stripDotsAtEnds(trimmed).toUpper();
    if (countryIso.compare(QLatin1String("IT"), Qt::CaseInsensitive) == 0)
        return italianState(key);
    const auto table = tableForCountry(countryIso);
    const QString value = JavaString::trim(table->value(key));
    if (!value.isEmpty())
        return value;
    // An unknown state comes back untrimmed and with its dots, whereas the Italian branch above
    // gives back the key in upper case.
    return stateText;
}

QString StateTable::italianProvince(const QString& stateText)
{
    const QString trimmed = JavaString::trim(stateText);
    if (trimmed.isEmpty())
        return QString();
    const QString key = SubstringHelper::stripDotsAtEnds(trimmed).toUpper();
    const QString entry = JavaString::trim(italianTable("IT/it_province.properties").value(key));
    // "Bolzano / Bolzen,TA": the name before the region's code, and of a
    // name in two languages the first
    const QString name = JavaString::trim(entry.section(QLatin1Char(','), 0, 0).section(QLatin1Char('/'), 0, 0));
    // Falls back to the trimmed text, not the key, so letter case and dots stay: " Toscana. "
    // gives "Toscana." when the table has no such code.
    return name.isEmpty() ? trimmed : name;
}

QString StateTable::stateOfAddress(const QString& stateText, const QString& countryIso)
{
    // Italy gets the province without its region here, where lookupState would give both.
    if (countryIso.compare(QLatin1String("IT"), Qt::CaseInsensitive) == 0)
        return JavaString::trim(stateText).isEmpty() ? QString() : italianProvince(stateText);
    return lookupState(stateText, countryIso);
}
