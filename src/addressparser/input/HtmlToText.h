#pragma once

#include <QString>

/// Plain address text from HTML such as a clipboard's HTML flavour: only
/// "&lt;" and "&gt;" are unescaped, everything before an upper-case
/// "<BODY>" goes, tags are stripped and every kept line is followed by one
/// empty line. Not the fetched-page converter (util/HtmlText), which
/// decodes all entities.
class HtmlToText {
public:
    HtmlToText() = delete;
    /// "" for a null or empty text; never fails.
    static QString convert(const QString& html);
};
