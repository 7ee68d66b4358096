#pragma once

#include <QHash>
#include <QString>

/// A URL split into the part before "?" and its decoded query parameters.
class UrlQueryParser {
public:
    UrlQueryParser() = default;
    explicit UrlQueryParser(const QString& url);
    QString getUrl() const { return m_url; }
    QString getBase() const { return m_base; }
    /// Trimmed value; null when missing or empty after trimming.
    QString getParameter(const QString& name) const;

private:
    QString m_url;
    QString m_base;
    QHash<QString, QString> m_parameters;
};

/// Whether a text starts with a URL scheme.
class UrlSchemeCheck {
public:
    /// "http://" or "https://", lower case only.
    static bool isHttpUrl(const QString& text);
    /// A run of characters other than ":" followed by "://".
    static bool hasScheme(const QString& text);
};
