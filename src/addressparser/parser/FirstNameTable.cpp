#include "FirstNameTable.h"

#include "PropertiesLoader.h"
#include "util/JavaString.h"
#include "util/StringUtil.h"

std::shared_ptr<const ReferenceProperties> FirstNameTable::names()
{
    // Filled once, then only read; a missing resource leaves it empty.
    static const std::shared_ptr<const ReferenceProperties> table =
        PropertiesLoader::loadFromResource(QString::fromLatin1(RESOURCE));
    return table;
}

QString FirstNameTable::normalize(const QString& firstName)
{
    if (firstName.isNull())
        return QString();
    const QString letters = JavaString::trim(StringUtil::lettersOnly(JavaString::trim(firstName)));
    if (letters.isEmpty())
        return QString();
    return JavaString::toLowerCase(letters);
}

QString FirstNameTable::getGender(const QString& lowerCaseName)
{
    if (lowerCaseName.isEmpty())
        return QString();
    return names()->getProperty(lowerCaseName);
}

QString FirstNameTable::getGenderOfFirstName(const QString& firstName)
{
    const QString key = normalize(firstName);
    if (key.isNull())
        return QString();
    const QString value = getGender(key);
    return value.isNull() ? QString() : JavaString::toUpperCase(value);
}

QString FirstNameTable::maleSalutation(const QString& language)
{
    if (!language.isNull() && JavaString::toUpperCase(language) == QLatin1String("EN"))
        return QStringLiteral("Mr.");
    return QStringLiteral("Herr");
}

QString FirstNameTable::femaleSalutation(const QString& language)
{
    if (!language.isNull() && JavaString::toUpperCase(language) == QLatin1String("EN"))
        return QStringLiteral("Mrs.");
    return QStringLiteral("Frau");
}

QString FirstNameTable::salutationForFirstName(const QString& firstName, const QString& language)
{
    const QString gender = getGenderOfFirstName(firstName);
    if (gender == QLatin1String("M"))
        return maleSalutation(language);
    if (gender == QLatin1String("W"))
        return femaleSalutation(language);
    return QString();
}

bool FirstNameTable::isKnownFirstName(const QString& firstName)
{
    const QString key = normalize(firstName);
    return !key.isNull() && names()->containsKey(key);
}
