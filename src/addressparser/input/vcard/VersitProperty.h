#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// One content line of a vCard: group, name, parameters and the raw value.
/// Nothing is trimmed; a name without a group is upper-cased, a grouped one
/// keeps its letter case (so "item1.email" finds no handler).
class VersitProperty {
public:
    /// Parameter keys in the order they were first seen, each with its values.
    struct Parameter {
        QString key;
        QStringList values;
    };
    using Parameters = QList<Parameter>;

    VersitProperty() = default;
    explicit VersitProperty(const QString& name);
    VersitProperty(const QString& name, const QString& value);

    /// Throws VCardFormatException "versit format seems invalid." for a line without ":".
    static VersitProperty parse(const QString& line);

    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QString getGroup() const { return m_group; }
    void setGroup(const QString& group) { m_group = group; }
    bool hasGroup() const { return !m_group.isNull(); }
    QString getValue() const { return m_value; }
    void setValue(const QString& value) { m_value = value; }
    QString getParameterText() const { return m_parameterText; }
    void setParameterText(const QString& text) { m_parameterText = text; }
    const std::optional<Parameters>& getParameters() const { return m_parameters; }
    bool hasParameters() const { return m_parameters.has_value(); }

    /// Splits "group.name" like parse does.
    void setFullName(const QString& namePart);
    /// Fills a new parameter map from the parameter text.
    void parseParameters();
    void addParameter(const QString& key, const QString& value);
    /// The values of an (upper-case) key; nothing when the map or the key is absent.
    std::optional<QStringList> getParameterValues(const QString& key) const;

    /// The value decoded by its ENCODING parameter (QUOTED-PRINTABLE or BASE64,
    /// compared exactly). The decoded bytes become text through the first
    /// CHARSET value when a converter knows it, else one character per byte
    /// (quoted-printable) or UTF-8 (Base64). Throws IllegalArgumentException
    /// for a malformed Base64 value.
    QString getDecodedValue() const;

    QString toString() const;

private:
    QString m_name;
    QString m_group;
    QString m_parameterText;
    QString m_value;
    std::optional<Parameters> m_parameters;
};
