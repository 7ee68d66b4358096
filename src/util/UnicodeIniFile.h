#pragma once

#include <QString>
#include <QStringList>

/// Read-only view of a UTF-16 INI file ("[Section]" headers and key=value
/// lines). The file is read once, at construction; an unreadable file gives
/// absent values and no section names, never a failure.
class UnicodeIniFile {
public:
    explicit UnicodeIniFile(const QString& path);

    /// The trimmed value of the key in the section (exact, case-sensitive,
    /// first match); "" when not found; null when the file could not be read.
    QString getValue(const QString& section, const QString& key) const;
    /// Every section name starting with `prefix`, as they appear in the file
    /// (repeats included).
    QStringList getSectionNames(const QString& prefix) const;

    bool isLoaded() const { return !m_text.isNull(); }

    /// UTF-16 with a byte-order mark choosing the order (dropped), big-endian
    /// without one; null for bytes that are not UTF-16.
    static QString decodeUtf16(const QByteArray& bytes);

private:
    QStringList lines() const;

    QString m_text;
};
