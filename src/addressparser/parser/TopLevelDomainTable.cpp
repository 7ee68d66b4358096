/*
 * Answers domain questions from two fixed lists and a properties table that is shared by all
 * calls. Both lookups trim and lower-case the key first, but a leading dot is not removed, so
 * callers pass "de" and not ".de".
 */
#include "TopLevelDomainTable.h"

#include "PropertiesLoader.h"
#include "util/JavaString.h"

#include <QStringList>

std::shared_ptr<const ReferenceProperties> TopLevelDomainTable::table()
{
    // Loaded on first use and then kept; if loading throws, the static stays uninitialized and the
    // next call tries again.
    static const std::shared_ptr<const ReferenceProperties> t =
        PropertiesLoader::loadFromResource(QString::fromLatin1(RESOURCE));
    return t;
}

QString TopLevelDomainTable::getCountryCode(const QString& tld)
{
    if (tld.isEmpty())
        return QString();
    return table()->getProperty(JavaString::toLowerCase(JavaString::trim(tld)));
}

bool TopLevelDomainTable::isKnownDomain(const QString& tld)
{
    static const QStringList generic{
        QStringLiteral("aero"), QStringLiteral("arpa"), QStringLiteral("biz"),    QStringLiteral("com"),
        QStringLiteral("coop"), QStringLiteral("edu"),  QStringLiteral("gov"),    QStringLiteral("info"),
        QStringLiteral("int"),  QStringLiteral("mil"),  QStringLiteral("museum"), QStringLiteral("net"),
        QStringLiteral("org"),  QStringLiteral("pro"),  QStringLiteral("eu")};
    static const QStringList vanity{
        QStringLiteral("ag"), QStringLiteral("am"), QStringLiteral("at"), QStringLiteral("bz"),
        QStringLiteral("cc"), QStringLiteral("cd"), QStringLiteral("fm"), QStringLiteral("it"),
        QStringLiteral("ms"), QStringLiteral("nu"), QStringLiteral("to"), QStringLiteral("tk"),
        QStringLiteral("tm"), QStringLiteral("tv"), QStringLiteral("vu"), QStringLiteral("ws")};
    if (tld.isEmpty())
        return false;
    const QString key = JavaString::toLowerCase(JavaString::trim(tld));
    // The lists are asked first, so "com" is answered without the table. Being known does not
    // promise a country, because getCountryCode() looks in the table alone.
    return generic.contains(key) || vanity.contains(key) || table()->containsKey(key);
}
