#pragma once

#include <QString>

class PreferenceStore;

/// The maker's addresses the dialogs need: product site, agreement base,
/// support mail, version server and support server. Each is a setting with
/// its default here. There is no maker's server, so the version base and
/// the support address are empty by default: the start-up check then stays
/// quiet, the menu's check and Send report the connection error.
class FeedbackSites {
public:
    static inline const QString PRODUCT_SITE_KEY = QStringLiteral("links.product_site");
    static inline const QString AGREEMENT_BASE_KEY = QStringLiteral("links.agreement_base");
    static inline const QString SUPPORT_MAIL_KEY = QStringLiteral("links.support_mail");
    static inline const QString VERSION_BASE_KEY = QStringLiteral("links.version_base");
    static inline const QString SUPPORT_URL_KEY = QStringLiteral("links.support_url");

    static inline const QString DEFAULT_PRODUCT_SITE = QStringLiteral("https://www.karvelo.example");
    static inline const QString DEFAULT_SUPPORT_MAIL = QStringLiteral("support@karvelo.example");

    /// The maker's web site (the links' site setting).
    static QString webSite(const PreferenceStore& store);
    /// Each value trimmed; an empty stored value gives the default. A set
    /// version base ends with "/download/" (added to a bare server address).
    static QString productSite(const PreferenceStore& store);
    static QString agreementBase(const PreferenceStore& store);
    static QString supportMail(const PreferenceStore& store);
    static QString versionBase(const PreferenceStore& store);
    static QString supportUrl(const PreferenceStore& store);
};
