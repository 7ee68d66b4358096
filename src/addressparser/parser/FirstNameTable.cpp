#include "FirstNameTable.h"

#include "RecentAnswers.h"

#include <QHash>

#include "util/JavaString.h"
#include "util/StringUtil.h"

std::shared_ptr<const PackedTable> FirstNameTable::names()
{
    // A missing resource leaves it empty.
    static const std::shared_ptr<const PackedTable> table = PackedTable::fromResource(QString::fromLatin1(RESOURCE));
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
    return names()->value(lowerCaseName);
}

QString FirstNameTable::withUmlauts(const QString& lowerCaseName)
{
    QString out = lowerCaseName;
    out.replace(QLatin1String("ae"), QStringLiteral("\u00E4"));
    out.replace(QLatin1String("oe"), QStringLiteral("\u00F6"));
    out.replace(QLatin1String("ue"), QStringLiteral("\u00FC"));
    return out;
}

QString FirstNameTable::genderOf(const QString& firstName)
{
    if (firstName.isNull())
        return QString();
    // The steps of a parse ask about the same words again and again (each
    // line's first word, the name's parts), and the answer depends on the
    // word alone: each thread keeps the answers of its recent words.
    thread_local RecentAnswers<QString> recent;
    return recent.answer(firstName, [&] { return lookUpGender(firstName); });
}

QString FirstNameTable::lookUpGender(const QString& firstName)
{
    const auto lookUp = [](const QString& raw) {
        const QString key = normalize(raw);
        if (key.isNull())
            return QString();
        QString value = getGender(key);
        const bool undecided = value.isNull() || value == QLatin1String("u");
        if (undecided) {
            // The table lacks many accented spellings of names it holds
            // plainly ("Élodie", "Lucía"), and gives some of them no gender
            // where the plain spelling has one ("Hélène", "Geneviève").
            // Letters with a stroke have no decomposition ("Paweł", "Bjørn").
            static const QHash<QChar, QString> strokes{
                {QChar(0x0142), QStringLiteral("l")}, {QChar(0x00F8), QStringLiteral("o")},
                {QChar(0x0111), QStringLiteral("d")}, {QChar(0x00E6), QStringLiteral("ae")},
                {QChar(0x0153), QStringLiteral("oe")}, {QChar(0x0131), QStringLiteral("i")}};
            QString folded;
            for (const QChar c : key.normalized(QString::NormalizationForm_D))
                if (c.category() != QChar::Mark_NonSpacing)
                    folded += strokes.value(c, QString(c));
            const QString plain = folded != key ? getGender(folded) : QString();
            if (!plain.isNull() && (value.isNull() || plain != QLatin1String("u")))
                value = plain;
        }
        if (value.isNull()) {
            // Written without umlauts ("Juergen", "Soeren", "Baerbel").
            const QString umlauts = withUmlauts(key);
            if (umlauts != key)
                value = getGender(umlauts);
        }
        return value;
    };
    const QString whole = lookUp(firstName);
    if (!whole.isNull())
        return whole;
    // A compound missing as a whole ("Jan-Hendrik", "Anna Lena") takes the
    // gender of its first part.
    const QString trimmed = JavaString::trim(firstName);
    qsizetype cut = 0;
    while (cut < trimmed.size() && trimmed.at(cut).isLetter())
        ++cut;
    if (cut == 0 || cut >= trimmed.size())
        return QString();
    return lookUp(trimmed.left(cut));
}

QString FirstNameTable::getGenderOfFirstName(const QString& firstName)
{
    const QString key = normalize(firstName);
    if (key.isNull())
        return QString();
    QString value = getGender(key);
    if (value.isNull())
        value = getGender(withUmlauts(key));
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
    return !key.isNull() && (names()->contains(key) || names()->contains(withUmlauts(key)));
}
