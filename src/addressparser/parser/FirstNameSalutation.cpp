/*
 * Gathers the parts of one person's name, the first text for a part winning, and derives a missing
 * salutation from the gender of the first name. The setters share fill, so the order in which a
 * caller offers its sources decides the result. getSalutation belongs after them: it settles where
 * a lone name goes, then lets completeSalutation look up the gender in FirstNameTable and build
 * the wording in the interface language.
 */
#include "FirstNameSalutation.h"

#include "FirstNameTable.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"
#include "util/KvException.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include <QLocale>

#include <utility>

void FirstNameSalutation::fill(QString& field, const QString& text)
{
    if (!field.isEmpty())
        return;
    const QString t = JavaString::trim(text);
    // Blank text leaves the field null, so it still counts as empty and a later source can fill
    // it.
    field = t.isEmpty() ? QString() : t;
}

void FirstNameSalutation::setLastName(const QString& text) { fill(m_lastName, text); }
void FirstNameSalutation::setFirstName(const QString& text) { fill(m_firstName, text); }
void FirstNameSalutation::setSalutationLine(const QString& text) { fill(m_salutationLine, text); }
void FirstNameSalutation::setTitle(const QString& text) { fill(m_title, text); }
void FirstNameSalutation::setSalutation(const QString& text) { fill(m_salutation, text); }
void FirstNameSalutation::swapNames() { std::swap(m_firstName, m_lastName); }

QString FirstNameSalutation::interfaceLanguageCode()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("FirstNameSalutation"));
    QString language;
    try {
        if (PreferenceStore* store = PreferenceStoreFile::getPreferenceStore())
            language = JavaString::toLowerCase(JavaString::trim(store->getString(QStringLiteral("language"))));
    } catch (const std::exception& e) {
        // Without a store (tools, early start) the system's language decides.
        LOG->fine(QStringLiteral("No preference store for the salutation language"));
    }
    // Any other preference, an empty one included, gives way to the system locale: "fr_FR" is cut
    // to "fr" and returned as "FR".
    if (language != QLatin1String("de") && language != QLatin1String("en"))
        language = QLocale().name().section(QLatin1Char('_'), 0, 0);
    return JavaString::toUpperCase(language);
}

void FirstNameSalutation::getSalutation()
{
    // The move empties the first name, so a lone "Peter" ends as the last name and returns below
    // without a gender lookup.
    if (m_lastName.isEmpty() && !m_firstName.isEmpty() && !firstNameOnly) {
        m_lastName = m_firstName;
        m_firstName = QString();
    }
    if (m_lastName.isEmpty() && !firstNameOnly)
        m_salutationLine = QString();
    if (m_firstName.isEmpty())
        return;
    // A salutation line equal to the title holds no salutation word yet: "Dr." goes on to become
    // "Herr Dr.", while other text stays untouched.
    if (!m_salutationLine.isEmpty() && (m_title.isEmpty() || m_salutationLine != m_title))
        return;
    completeSalutation(interfaceLanguageCode());
}

void FirstNameSalutation::completeSalutation(const QString& languageCode)
{
    if (m_firstName.isEmpty())
        return;
    if (FirstNameTable::normalize(m_firstName).isNull())
        return;
    const QString gender = JavaString::toUpperCase(FirstNameTable::genderOf(m_firstName));
    const bool english = languageCode == QLatin1String("EN");
    QString word;
    if (gender == QLatin1String("M"))
        word = english ? QStringLiteral("Mr.") : QStringLiteral("Herr");
    else if (gender == QLatin1String("W"))
        word = english ? QStringLiteral("Mrs.") : QStringLiteral("Frau");
    else
        return;
    setSalutation(word);
    m_salutationLine = m_salutationLine.isEmpty() ? word : word + QLatin1Char(' ') + m_salutationLine;
}
