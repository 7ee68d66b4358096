#pragma once

/// Which pass of the company recognizer runs: by the legal-form pattern, by
/// the hint words, or by the position above a name or address line.
class CompanyPassMode {
public:
    static const CompanyPassMode BY_PATTERN;
    static const CompanyPassMode BY_HINTS;
    static const CompanyPassMode BY_POSITION;

    /// The shared mode of a value (1, 2, 3); null for any other.
    static const CompanyPassMode* of(int value);

    int value() const { return m_value; }
    bool operator==(const CompanyPassMode& other) const { return m_value == other.m_value; }
    int hashCode() const { return m_value + 31; }

private:
    explicit constexpr CompanyPassMode(int value) : m_value(value) {}
    int m_value;
};
