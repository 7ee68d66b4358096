#pragma once

#include "ValueFormatter.h"

/// The five text formatters. Each returns an absent value as absent and an
/// empty value unchanged; none has parameters.

class NopFormater : public ValueFormatter {
public:
    QString format(const QString& value, const AddressVO&) const override { return value; }
    void setParameter(const QString&) override {}
    QString getName() const override { return QStringLiteral("NopFormater_No_Operation"); }
};

class CapitalizeFormatter : public ValueFormatter {
public:
    /// First character in title case, the rest as it is.
    QString format(const QString& value, const AddressVO& record) const override;
    void setParameter(const QString&) override {}
    QString getName() const override { return QStringLiteral("CapitalizeFormatter_Capitalize"); }
};

class CapitalizeFullFormatter : public ValueFormatter {
public:
    /// Each word (separated by whitespace only) title case, then lower case.
    QString format(const QString& value, const AddressVO& record) const override;
    void setParameter(const QString&) override {}
    QString getName() const override { return QStringLiteral("CapitalizeFullFormatter_CapitalizeFully"); }
};

class LowercaseFormatter : public ValueFormatter {
public:
    QString format(const QString& value, const AddressVO& record) const override;
    void setParameter(const QString&) override {}
    QString getName() const override { return QStringLiteral("LowercaseFormatter_Lowercase"); }
};

class UppercaseFormatter : public ValueFormatter {
public:
    /// Full case mapping: "straße" gives "STRASSE".
    QString format(const QString& value, const AddressVO& record) const override;
    void setParameter(const QString&) override {}
    QString getName() const override { return QStringLiteral("UppercaseFormatter_Uppercase"); }
};
