#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

/// The labels that forms, order mails, listings and pasted cards put before
/// a value, read from the readable table "field_labels.txt": one group of
/// words per kind of value, in the languages the parser reads.
class FieldLabelTable {
public:
    enum class Concept {
        None,
        Salutation,
        Title,
        FirstName,
        LastName,
        GivenOrFull,
        Name,
        FullName,
        FullNameReversed,
        Combined,
        Contact,
        Company,
        JobTitle,
        Street,
        HouseNumber,
        Address,
        Address2,
        Zip,
        City,
        ZipCity,
        State,
        District,
        Country,
        Phone,
        Mobile,
        Fax,
        Email,
        Web,
        /// A label made of person parts ("Vorname / Nachname"): the name
        /// step reads it part by part.
        Person,
    };

    static constexpr const char* RESOURCE = "orv2/addressparser/parser/res/field_labels.txt";

    /// Lower case, "_", "-", "." and "*" as blanks, blanks collapsed, a
    /// leading possessive ("Ihre", "your", "votre") dropped.
    static QString normalize(const QString& label);
    /// What a single label names, without reading it part by part.
    static Concept wholeLabel(const QString& normalizedLabel);
    /// What a label names; labels of several parts name one thing twice
    /// ("Nom / Name"), a ZIP code and city ("PLZ / Ort"), a street and its
    /// number ("Straße / Hausnr.") or parts of a person's name.
    static Concept conceptOf(const QString& label);
    /// The parts of a normalized label cut at "/", ",", "&", "+", "|" and
    /// joining words ("und", "and", "et", "y", "i", "a", "és", "ve").
    static QStringList labelParts(const QString& normalizedLabel);
    static bool isPersonConcept(Concept kind);
    /// The table as read (normalized label to kind); the parse of its
    /// text, for tests.
    static QHash<QString, Concept> parseTable(const QString& text);

private:
    static const QHash<QString, Concept>& table();
};
