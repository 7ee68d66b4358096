#pragma once

#include <QString>

/// Plain text of fetched HTML fragments and URL escaping of texts.
class HtmlText {
public:
    /// Tags are dropped ("<br>" alone gives CR LF), "&nbsp;" gives a blank,
    /// named and numeric character references are decoded. Null for a null
    /// text or one that is empty after trimming.
    static QString toPlainText(const QString& html);
    /// URL-unsafe characters (blanks and controls, "\"<>%\\^[]`+$,&#" and
    /// U+007B..U+00FE) as the escapes of their UTF-8 bytes, each "%" + two
    /// lower-case hex digits ("%09", "%c3%a9"); everything else, U+00FF and
    /// up included, stays as it is.
    static QString urlEscape(const QString& text);
    static bool needsUrlEscape(QChar c);
    /// One character reference ("uuml", "#252", "#xFC") decoded; null when unknown.
    static QString decodeEntity(const QString& name);
};
