/*
 * Carries out the link clicks of the program's pages and dialogs: each action works out an address
 * and passes it to LinkOpener, or opens a local page in a window of the program. Most addresses
 * are built from the preference store at the click, so a changed setting counts from the next one;
 * OpenUrlAction and its subclasses keep the address they were built with. The integration wizard
 * runs through an opener shared by all its links, and the tutorial through a BrowserWindow that is
 * reused while open.
 */
#include "BrowserWindow.h"
#include "WebLinks.h"

#include "util/ProgramFolders.h"

#include "FeedbackSites.h"
#include "LinkOpener.h"

#include "addressparser/HelpBrowser.h"
#include "addressparser/LanguageSettings.h"
#include "addressparser/WebPageLinks.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Lets the links work with a null store: they then read from one shared empty store. Nothing
// should be written through this reference, as every later caller without a store would see it.
PreferenceStore& storeOr(PreferenceStore* store)
{
    static PreferenceStore empty;
    return store ? *store : empty;
}

// A static inside the function exists from the first call on, so an opener can be installed at any
// time, even during static initialisation.
StartIntegrationWizardLink::Opener& wizardOpener()
{
    static StartIntegrationWizardLink::Opener opener;
    return opener;
}
} // namespace

QString SitePageLink::address() const
{
    return WebPageLinks::pageAddress(storeOr(m_store), m_pagePath);
}

void SitePageLink::handle(const SelectionEvent&)
{
    LinkOpener::open(address());
}

void VideoLinkListener::run() const
{
    LinkOpener::open(WebPageLinks::pageAddress(storeOr(m_store), SitePages::VIDEOS));
}

void HelpLink::handle(const SelectionEvent&)
{
    const QString address = HelpBrowser::helpAddress(storeOr(m_store), HelpBrowser::DEFAULT_PAGE);
    // Unlike the other links here, this one acts on a failed opening and reports the address.
    if (!LinkOpener::open(address))
        HelpBrowser::reportUnopenedPage(address);
}

QString ContactTeamLink::address() const
{
    return QStringLiteral("mailto:") + FeedbackSites::supportMail(storeOr(m_store));
}

void ContactTeamLink::handle(const SelectionEvent&)
{
    LinkOpener::open(address());
}

QString NewsletterLink::address() const
{
    const PreferenceStore& store = storeOr(m_store);
    const QString site = FeedbackSites::webSite(store);
    // A file has no sign-up script to run; the page beside it explains.
    if (QUrl(site).isLocalFile())
        return WebPageLinks::pageAddress(store, LOCAL_PAGE);
    // A locale name "de_DE" is cut at the underscore, so the address ends in "&lang=de".
    const QString language = LanguageSettings::getLocale(store).name().section(QLatin1Char('_'), 0, 0).toLower();
    return site + QStringLiteral("/index.php?go=newsletter&app=") +
           store.getString(QStringLiteral("_ID_")) + QStringLiteral("&lang=") + language;
}

void NewsletterLink::handle(const SelectionEvent&)
{
    LinkOpener::open(address());
}

void OpenUrlAction::handle(const SelectionEvent&)
{
    LinkOpener::open(m_address);
    // m_control is a QPointer and reads null once the widget is deleted, so a control that
    // vanished in the meantime is skipped.
    if (m_control)
        m_control->setFocus();
}

// The site is read once, here; a later change in the store does not reach this link.
ProductWebsiteLink::ProductWebsiteLink(PreferenceStore* store, QWidget* control)
    : OpenUrlAction(FeedbackSites::productSite(storeOr(store)), control)
{
}

void StartIntegrationWizardLink::setOpener(Opener opener)
{
    // Replaces any earlier opener for all links at once; an empty one makes hasOpener false again
    // and the click does nothing.
    wizardOpener() = std::move(opener);
}

bool StartIntegrationWizardLink::hasOpener()
{
    return static_cast<bool>(wizardOpener());
}

void StartIntegrationWizardLink::handle(const SelectionEvent&)
{
    if (wizardOpener())
        wizardOpener()(m_parent);
}

TutorialLink::TutorialLink(QWidget* parent) : m_parent(parent)
{
}

TutorialLink::~TutorialLink() = default;

void TutorialLink::handle(const SelectionEvent&)
{
    // Built at the first click and then kept, because the demo object remembers its window: a new
    // one for each click would open a second window. If the parent has been deleted by then, the
    // window gets no parent.
    if (!m_demo)
        m_demo = std::make_unique<DemoMovieLink>(m_parent ? m_parent->window() : nullptr);
    m_demo->run();
}

BrowserWindow::~BrowserWindow() = default;

QString BrowserWindow::localFile(const QString& path)
{
    // Folder and path are joined without a separator, so one of them must bring the slash;
    // cleanPath removes a doubled one.
    return QDir::cleanPath(ProgramFolders::dataFolder() + path);
}

void BrowserWindow::open(const QString& path, const QString& title)
{
    // While the window is open, path and title are ignored: it comes to the front with the page it
    // is showing.
    if (m_shell) {
        m_shell->show();
        m_shell->raise();
        m_shell->activateWindow();
        return;
    }
    auto* shell = new QWidget(m_parent, Qt::Window);
    // Closing deletes the window and the browser in it, so the reuse test above relies on m_shell
    // reading null afterwards.
    shell->setAttribute(Qt::WA_DeleteOnClose);
    shell->setObjectName(QStringLiteral("browserWindow"));
    shell->setWindowTitle(title);
    shell->setMinimumSize(200, 320);
    shell->resize(700, 650);
    auto* layout = new QVBoxLayout(shell);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* browser = new QTextBrowser(shell);
    // Otherwise QTextBrowser would follow every link itself, web addresses included, and the
    // handler below could not choose.
    browser->setOpenLinks(false);
    // Web links go to the user's browser; local pages stay in this window.
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [browser](const QUrl& url) {
        if (url.isLocalFile() || url.isRelative())
            browser->setSource(url);
        else
            LinkOpener::open(url.toString());
    });
    layout->addWidget(browser);
    browser->setSource(QUrl::fromLocalFile(localFile(path)));
    m_shell = shell;
    m_browser = browser;
    shell->show();
}

QString DemoMovieLink::pagePath()
{
    // The page in the language of the interface, where there is one.
    if (LanguageSettings::isGerman(QLocale())) {
        // A page "x.html" becomes "x_de.html". It is returned only if the file exists in the data
        // folder, where open will look for it; otherwise PATH is used as for other languages.
        QString german = PATH;
        german.replace(QStringLiteral(".html"), QStringLiteral("_de.html"));
        if (QFileInfo::exists(localFile(german)))
            return german;
    }
    return PATH;
}

void DemoMovieLink::run()
{
    open(pagePath(), AddressParserMessages::getString(QStringLiteral("AddressParser_Demo_Karvelo")));
}
