#pragma once

#include "ValueFormatter.h"

/// Base of the e-mail formatters: recognises the address inside a value
/// with the parser's e-mail step (ParserServices) and offers the
/// text-building steps. Without a parser installed no address is found and
/// every value stays as it is.
/// None of the formatters has parameters.
class EmailFormatterBase : public ValueFormatter {
public:
    void setParameter(const QString&) override {}

    /// Removes one "<" at the start and one ">" at the end.
    static QString stripBrackets(const QString& text);
    /// The first address the parser recognises in the trimmed value, or null.
    static QString extractAddress(const QString& value);
    static void appendBracketed(const QString& address, QString& buffer);
    static void appendNames(const QString& first, const QString& second, QString& buffer);

protected:
    static QString firstName(const AddressVO& record);
    static QString lastName(const AddressVO& record);
};

class NoOperationEmail : public EmailFormatterBase {
public:
    QString format(const QString& value, const AddressVO& record) const override;
    QString getName() const override { return QStringLiteral("NoOperationEmail_Email_unchanged"); }
};

class FirstnameLastnameEmailFormatter : public EmailFormatterBase {
public:
    QString format(const QString& value, const AddressVO& record) const override;
    QString getName() const override { return QStringLiteral("FirstnameLastnameEmailFormatter_Firstname_Lastname"); }
};

class LastnameFirstnameEmailFormatter : public EmailFormatterBase {
public:
    QString format(const QString& value, const AddressVO& record) const override;
    QString getName() const override { return QStringLiteral("LastnameFirstnameEmailFormatter_Lastname_Firstname"); }
};

class BracketEmailFormatter : public EmailFormatterBase {
public:
    QString format(const QString& value, const AddressVO& record) const override;
    QString getName() const override { return QStringLiteral("BracketEmailFormatter_E_Mail"); }
};
