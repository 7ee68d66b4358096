#pragma once

#include <QString>
#include <array>
#include <atomic>

/// One input line with the code of what a step recognised in it.
class ClassifiedLine {
public:
    enum Code : int {
        Undefined = 0,
        Name = 1,
        Company = 2,
        Address = 3,
        Street = 4,
        ZipCity = 5,
        Country = 8,
        Email = 9,
        Url = 10,
        Phone = 11,
        JobTitle = 12,
        PostBox = 13,
        HallStand = 14,
        UserDefined = 16,
        Court = 18,
        TaxNumber = 19,
        VatNumber = 20,
    };
    /// The address group, in this order.
    static constexpr std::array<int, 4> ADDRESS_CODES{Address, Street, ZipCity, Country};

    explicit ClassifiedLine(const QString& text) : m_text(text) {}
    virtual ~ClassifiedLine() = default;

    virtual QString getText() const { return m_text; }
    virtual int getCode() const { return m_code.load(std::memory_order_relaxed); }
    virtual bool isName() const { return getCode() == Name; }
    virtual bool isAddress() const;
    virtual void setCode(int code) { m_code.store(code, std::memory_order_relaxed); }
    virtual bool isUndefined() const { return getCode() == Undefined; }

    /// The label of the code (the code in decimal and ": " where it has none),
    /// then the text ("null" for a null text).
    QString toString() const;
    static QString labelOf(int code);
    /// Texts compared case-sensitively; the code takes no part.
    bool operator==(const ClassifiedLine& other) const;
    int hashCode() const;
    ClassifiedLine* clone() const;
    /// Makes this line what clone() of `other` would be.
    void copyFrom(const ClassifiedLine& other)
    {
        m_text = other.m_text;
        setCode(other.getCode());
    }

private:
    // An abandoned worker may still set codes while the parse logs the lines.
    std::atomic<int> m_code{Undefined};
    QString m_text;
};
