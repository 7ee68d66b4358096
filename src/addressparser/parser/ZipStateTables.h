#pragma once

#include <QString>

#include <memory>
#include <mutex>

/// ZIP code -> state for Germany, Switzerland and Austria from one set of
/// ZIP tables. Each table is loaded on its first lookup; an instance may be
/// used from several threads.
class ZipStateLookup {
public:
    ZipStateLookup();
    ~ZipStateLookup();
    ZipStateLookup(const ZipStateLookup&) = delete;
    ZipStateLookup& operator=(const ZipStateLookup&) = delete;

    /// "DE", "CH" or "AT" (any case); null for other codes, blank arguments
    /// or a ZIP the tables do not know.
    QString guessState(const QString& iso, const QString& zip) const;
    QString germanState(const QString& zip) const;
    QString swissCanton(const QString& zip) const;
    QString austrianState(const QString& zip) const;

private:
    struct LazyTable;

    std::unique_ptr<LazyTable> m_german, m_austrianZips, m_austrianNames, m_swissZips, m_swissNames;
};

/// The program's shared ZIP tables.
class ZipStateTables {
public:
    static QString guessState(const QString& iso, const QString& zip) { return shared().guessState(iso, zip); }
    static QString germanState(const QString& zip) { return shared().germanState(zip); }
    static QString swissCanton(const QString& zip) { return shared().swissCanton(zip); }
    static QString austrianState(const QString& zip) { return shared().austrianState(zip); }

private:
    static const ZipStateLookup& shared();
};

/// The vehicle-registration code written before a ZIP ("D", "CH", "FL") ->
/// ISO 3166 code.
class ZipPrefixCountryTable {
public:
    /// Null when the table has no entry for the code.
    static QString countryForPrefix(const QString& code);
};
