#pragma once

#include <QString>

class ClassifiedLine;

/// A person's name as the name parser splits it. Every setter fills its
/// field only while it is empty, so the first source of a part wins.
class FirstNameSalutation {
public:
    FirstNameSalutation() = default;

    /// Trimmed before storing (all blanks leave ""); a field once set is never overwritten.
    void setLastName(const QString& text);
    void setFirstName(const QString& text);
    void setSalutationLine(const QString& text);
    void setTitle(const QString& text);
    void setSalutation(const QString& text);
    /// Exchanges first and last name (the setters only fill empty fields).
    void swapNames();

    /// Completes the salutation from the first name ("Herr"/"Frau", or
    /// "Mr."/"Mrs." for English) and moves a lone first name to the last name.
    void getSalutation();
    /// As getSalutation with the language code given ("EN" picks English).
    void completeSalutation(const QString& languageCode);

    QString salutation() const { return m_salutation; }
    QString title() const { return m_title; }
    QString salutationLine() const { return m_salutationLine; }
    QString firstName() const { return m_firstName; }
    QString lastName() const { return m_lastName; }

    /// The line the name came from (not owned); null for none.
    ClassifiedLine* line = nullptr;
    /// The cleaned text of that line.
    QString text;
    /// A salutation word or a title was found.
    bool found = false;
    /// Taken from labelled form fields ("Vorname:", "Last name:"): the
    /// labels say it is a person, whatever the first-name table knows.
    bool labelled = false;
    /// A form labelled only the first name ("Vorname: Peter"): it stays the
    /// first name instead of becoming the last, as a lone word would.
    bool firstNameOnly = false;

    /// The language code of the program's interface, upper case ("DE", "EN").
    static QString interfaceLanguageCode();

private:
    static void fill(QString& field, const QString& text);

    QString m_salutation;
    QString m_title;
    QString m_salutationLine;
    QString m_firstName;
    QString m_lastName;
};
