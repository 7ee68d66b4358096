#pragma once

#include "ValueFormatter.h"

#include <mutex>

/// Lays a telephone number out again from its split parts. The parameter
/// text has five ";"-separated fields: country-code mode (0-3), area-code
/// mode (0-4), separator mode (0-2), "true" to put the default country code
/// in front of numbers without one, and that default code.
class PhoneNumberFormatter : public ValueFormatter {
public:
    QString format(const QString& value, const AddressVO& record) const override;
    void setParameter(const QString& parameter) override;
    QString getName() const override { return QStringLiteral("Telefon"); }

    int getCountryCodeMode() const;
    int getAreaCodeMode() const;
    int getSeparatorMode() const;
    bool isUseDefaultCountryCode() const;
    QString getDefaultCountryCode() const;

private:
    struct Params {
        int countryCodeMode = 0;
        int areaCodeMode = 0;
        int separatorMode = 0;
        bool useDefaultCountryCode = false;
        QString defaultCountryCode;
    };
    Params snapshot() const;

    // The one shared instance is re-parameterised from the parse thread and
    // the GUI thread.
    mutable std::mutex m_mutex;
    Params m_params;
};
