#pragma once

#include <QString>

/// A register entry found in an address: the court town (without "AG" or
/// "Amtsgericht"), the register number ("HRB 12345") and the region code of
/// the court's federal state ("01".."16").
class CommercialRegisterEntry {
public:
    /// court, " ", registerNumber, " ", region; absent parts as "null".
    QString toString() const;

    /// Trimmed; empty stored as absent.
    void setRegisterNumber(const QString& value);
    QString getRegisterNumber() const { return m_registerNumber; }
    /// Trimmed; empty stored as absent.
    void setRegion(const QString& value);
    QString getRegion() const { return m_region; }
    /// Drops leading "AG" / "Amtsgericht" (any case, repeatedly) first.
    void setCourt(const QString& value);
    QString getCourt() const { return m_court; }

    static QString cleanCourt(const QString& value);

private:
    QString m_court;
    QString m_registerNumber;
    QString m_region;
};
