#pragma once

#include "viewutils/ListenerBase.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class PreferenceStore;
class DemoMovieLink;

// The link actions of the start-up pages, the welcome dialog, the About box
// and the new-version dialog. Each builds one address and opens it by the
// one link rule (LinkOpener); none reports to the user.

/// A page of the maker's site: site + path + "" (German) or "_en" + ".htm".
class SitePageLink : public ListenerBase {
public:
    SitePageLink(PreferenceStore* store, const QString& pagePath) : m_store(store), m_pagePath(pagePath) {}
    QString address() const;

protected:
    void handle(const SelectionEvent& event) override;

private:
    PreferenceStore* m_store;
    QString m_pagePath;
};

namespace SitePages {
inline const QString HISTORY = QStringLiteral("/karvelo_history");
inline const QString SAMPLE_ADDRESSES = QStringLiteral("/karvelo_adressen_beispiele_einstellungen");
inline const QString VIDEOS = QStringLiteral("/karvelo_video");
} // namespace SitePages

class WhatsNewLink : public SitePageLink {
public:
    explicit WhatsNewLink(PreferenceStore* store) : SitePageLink(store, SitePages::HISTORY) {}
};
class HistoryLinkWelcome : public SitePageLink {
public:
    explicit HistoryLinkWelcome(PreferenceStore* store) : SitePageLink(store, SitePages::HISTORY) {}
};
class SampleAddressesWelcomeLink : public SitePageLink {
public:
    explicit SampleAddressesWelcomeLink(PreferenceStore* store) : SitePageLink(store, SitePages::SAMPLE_ADDRESSES) {}
};
class FirstStepsExamplesLink : public SitePageLink {
public:
    explicit FirstStepsExamplesLink(PreferenceStore* store) : SitePageLink(store, SitePages::SAMPLE_ADDRESSES) {}
};
class ExamplesLink : public SitePageLink {
public:
    explicit ExamplesLink(PreferenceStore* store) : SitePageLink(store, SitePages::SAMPLE_ADDRESSES) {}
};
class VideosLink : public SitePageLink {
public:
    explicit VideosLink(PreferenceStore* store) : SitePageLink(store, SitePages::VIDEOS) {}
};
class OpenVideoPageListener : public SitePageLink {
public:
    explicit OpenVideoPageListener(PreferenceStore* store) : SitePageLink(store, SitePages::VIDEOS) {}
};

/// The video page as a task of its own.
class VideoLinkListener {
public:
    explicit VideoLinkListener(PreferenceStore* store) : m_store(store) {}
    void run() const;

private:
    PreferenceStore* m_store;
};

/// The online help's introduction in the interface language.
class HelpLink : public ListenerBase {
public:
    explicit HelpLink(PreferenceStore* store) : m_store(store) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    PreferenceStore* m_store;
};
class TutorialLinkListener : public HelpLink {
public:
    using HelpLink::HelpLink;
};

/// A new mail to the support team.
class ContactTeamLink : public ListenerBase {
public:
    explicit ContactTeamLink(PreferenceStore* store) : m_store(store) {}
    QString address() const;

protected:
    void handle(const SelectionEvent& event) override;

private:
    PreferenceStore* m_store;
};

/// The newsletter sign-up with the edition ("_ID_") and the language. A
/// site of local pages cannot run the sign-up, so there the link opens the
/// local page that says how to reach it.
class NewsletterLink : public ListenerBase {
public:
    static inline const QString LOCAL_PAGE = QStringLiteral("/karvelo_newsletter");
    explicit NewsletterLink(PreferenceStore* store) : m_store(store) {}
    QString address() const;

protected:
    void handle(const SelectionEvent& event) override;

private:
    PreferenceStore* m_store;
};

/// Opens a fixed address, then puts the focus on `control` so the clicked
/// link does not keep it.
class OpenUrlAction : public ListenerBase {
public:
    OpenUrlAction(const QString& address, QWidget* control) : m_address(address), m_control(control) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    QString m_address;
    QPointer<QWidget> m_control;
};
/// The product's home page (the About box's first link).
class ProductWebsiteLink : public OpenUrlAction {
public:
    ProductWebsiteLink(PreferenceStore* store, QWidget* control);
    /// For a box that already holds the address it shows.
    ProductWebsiteLink(const QString& address, QWidget* control) : OpenUrlAction(address, control) {}
};

/// The About box's licence link: the agreement page in the interface language.
class LicenceAgreementLinkListener : public OpenUrlAction {
public:
    LicenceAgreementLinkListener(const QString& agreementAddress, QWidget* control)
        : OpenUrlAction(agreementAddress, control)
    {
    }
};

/// The About box's last link: the licence terms of the libraries that ship
/// with the program (we ship no Apache code, so it names the Qt licence).
class AboutApacheLinkListener : public OpenUrlAction {
public:
    static inline const QString ADDRESS = QStringLiteral("https://www.qt.io/licensing/open-source-lgpl-obligations");
    explicit AboutApacheLinkListener(QWidget* control) : OpenUrlAction(ADDRESS, control) {}
};

/// The application integration wizard, opened on `parent`; who provides
/// the wizard installs the opener.
class StartIntegrationWizardLink : public ListenerBase {
public:
    using Opener = std::function<void(QWidget* parent)>;
    static void setOpener(Opener opener);
    static bool hasOpener();
    explicit StartIntegrationWizardLink(QWidget* parent) : m_parent(parent) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    QPointer<QWidget> m_parent;
};
class OpenApplicationIntegrationWizard : public StartIntegrationWizardLink {
public:
    using StartIntegrationWizardLink::StartIntegrationWizardLink;
};

/// The tutorial: the demo page in one window of the program; a second
/// click brings that window to the front.
class TutorialLink : public ListenerBase {
public:
    explicit TutorialLink(QWidget* parent);
    ~TutorialLink() override;
    DemoMovieLink* demo() const { return m_demo.get(); }

protected:
    void handle(const SelectionEvent& event) override;

private:
    QPointer<QWidget> m_parent;
    std::unique_ptr<DemoMovieLink> m_demo;
};
class WelcomeDialogAction : public TutorialLink {
public:
    using TutorialLink::TutorialLink;
};
