#pragma once

#include "ParserStep.h"

#include <memory>

/// Picks out the homepage: a URL with a top-level domain we know, searched
/// for inside a line or required to fill the line, depending on the mode.
class DomainRecognizer : public ParserStep {
public:
    static constexpr int FIND_IN_TEXT = 1;
    static constexpr int WHOLE_TEXT = 2;

    explicit DomainRecognizer(std::shared_ptr<ProgressMonitor> monitor);

    /// FIND_IN_TEXT or WHOLE_TEXT; anything else throws
    /// IllegalArgumentException "Unknown mode" and keeps the mode.
    void setMode(int mode);
    int mode() const { return m_mode; }
    void parse(TextLines& lines) override;
    QString stepName() const override { return QStringLiteral("DomainRecognizer"); }

    /// One search with the pattern of the mode, then evaluateDomain.
    bool matchText(const QString& text);
    /// The accepted address: sets webSite and countryCode while absent.
    bool evaluateDomain(const QString& url, const QString& tld, const QString& text);
    /// matchText, then the country found.
    QString countryCodeOf(const QString& text);
    // True when the address found in the text is a site that is not the
    // contact's own (a profile, a legal portal, a terms page, a credit).
    static bool isForeignSite(const QString& url, const QString& text);
    /// The compiled pattern of a mode (groups "URL" and "TLD"), null on failure.
    static std::shared_ptr<const Regex> patternFor(int mode);
    /// False for a text in which the pattern cannot find a domain (it
    /// holds no dot); such a text needs no search.
    static bool mayHoldDomain(const QString& text);

    QString webSite;
    QString countryCode;

private:
    int m_mode = FIND_IN_TEXT;
};
