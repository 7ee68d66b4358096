#pragma once

#include <QString>

/// One line of a comma list as the telephone directory program copies it.
/// The setters keep only non-blank values, trimmed; a city's dots become
/// zeros. `text` is what a chosen row hands to the main view.
class KlickTelViewRow {
public:
    void setName(const QString& name);
    void setStreet(const QString& street);
    void setCity(const QString& city);
    void setPhone(const QString& phone);
    void setText(const QString& text) { m_text = text; }

    QString getName() const { return m_name; }
    QString getStreet() const { return m_street; }
    QString getCity() const { return m_city; }
    QString getPhone() const { return m_phone; }
    QString getText() const { return m_text; }

private:
    QString m_name;
    QString m_street;
    QString m_city;
    QString m_phone;
    QString m_text;
};
