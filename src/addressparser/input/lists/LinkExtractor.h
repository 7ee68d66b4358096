#pragma once

#include <QStringList>

/// The link targets of a web page.
class LinkExtractor {
public:
    /// The href of every anchor tag of the page, in page order, trimmed,
    /// empty ones left out, duplicates kept; several links on one line are
    /// all found. One pass over the text, so a page written as one long line
    /// costs no more than the same page with line breaks. None for blank text.
    static QStringList extractLinks(const QString& html);
};
