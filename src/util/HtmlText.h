#pragma once

#include <QString>

/// Plain text of fetched HTML fragments and URL escaping of texts.
class HtmlText {
public:
    /// Tags are dropped ("<br>" alone gives CR LF), "&nbsp;" gives a blank,
    /// named and numeric character references are decoded. Null for a null
    /// text or one that is empty after trimming.
    static QString toPlainText(const QString& html);
    /// URL-unsafe characters as "%" + two lower-case hex digits.
    static QString urlEscape(const QString& text);
    static bool needsUrlEscape(QChar c);
    /// One character reference ("uuml", "#252", "#xFC") decoded; null when unknown.
    static QString decodeEntity(const QString& name);
};
