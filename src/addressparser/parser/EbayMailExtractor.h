#pragma once

#include <QString>

/// Cuts the buyer's address block out of the plain text of a German
/// sale-notification mail by its fixed marker lines.
class EbayMailExtractor {
public:
    explicit EbayMailExtractor(const QString& text = QString()) : m_text(text) {}

    /// True for a mail to the buyer; the text then holds the block.
    bool parseBoughtMail(const QString& text);
    /// parseSoldMail of the held text; false without one.
    bool extract();
    /// True for a mail to the seller; the text then holds the block.
    bool parseSoldMail(const QString& text);

    const QString& text() const { return m_text; }

private:
    bool parseMail(const QString& text, const QString& firstMarker, const QString& secondMarker);
    QString m_text;
};
