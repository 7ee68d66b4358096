#pragma once

#include <QStringList>

/// The link targets of a web page.
class LinkExtractor {
public:
    /// Every href of the page in page order, trimmed, empty ones left out,
    /// duplicates kept. The pattern is greedy and stays within a line, so a
    /// line with several links gives its last one. None for blank text.
    static QStringList extractLinks(const QString& html);
};
