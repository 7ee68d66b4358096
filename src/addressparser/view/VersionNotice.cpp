/*
 * Shows the outcome of a version check to the user and opens the download address on request.
 * VersionNoticeShower passes each outcome to its notice class, which picks a popup or a modal box
 * by context.popupForm; the server error uses a box in both forms. For a new version both forms
 * offer the history page as a link and the download as a button, and VersionDownloadAction hands
 * the address to LinkOpener. All of it touches widgets and so belongs on the GUI thread.
 */
#include "NewVersionDialog.h"
#include "NewVersionNotice.h"
#include "NoNewVersionNotice.h"
#include "VersionDownloadAction.h"
#include "VersionNoticeShower.h"
#include "VersionServerErrorNotice.h"

#include "ErrorStatusBox.h"
#include "FeedbackSites.h"
#include "LinkOpener.h"
#include "NoticePopup.h"
#include "VersionChecker.h"
#include "WebLinks.h"

#include "addressparser/LanguageSettings.h"
#include "platform/WebPageFetcher.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"
#include "util/Messages.h"
#include "viewutils/ActiveShellQuery.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/UiHelper.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString msg(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}

// Null while no window of the program is active; the dialogs built here then have no parent.
QWidget* activeShell()
{
    return QApplication::activeWindow();
}

// Inserts both values as they are; a caller whose target reads markup has to escape them first, as
// popupMessage does.
QString availableMessage(const QString& title, const QString& newest)
{
    return MessageFormat::format(msg("VersionChecker_New_Version_available"), {title, newest});
}
} // namespace

void VersionNoticeShower::newVersion(const VersionNoticeContext& context, const QString& newestVersion,
                                     const QString& downloadAddress)
{
    NewVersionNotice::run(context, newestVersion, downloadAddress);
}

void VersionNoticeShower::noNewVersion(const VersionNoticeContext& context)
{
    NoNewVersionNotice::run(context);
}

void VersionNoticeShower::serverError(const VersionNoticeContext& context)
{
    VersionServerErrorNotice::run(context);
}

QString NewVersionNotice::historyAddress(const PreferenceStore& store)
{
    // Only the language part of the locale name counts: "en_US" becomes "en" and gives
    // "/karvelo_history_en.htm", while "de_DE" gives "/karvelo_history.htm".
    const QString language = LanguageSettings::getLocale(store).name().section(QLatin1Char('_'), 0, 0).toLower();
    return FeedbackSites::webSite(store) + QStringLiteral("/karvelo_history") +
           (language == QLatin1String("en") ? QStringLiteral("_en") : QString()) + QStringLiteral(".htm");
}

QString NewVersionNotice::popupMessage(const QString& productTitle, const QString& newestVersion, const QString& history)
{
    // The popup text carries a link and is read as markup, so title, version and address are
    // escaped: a title "A&B" goes in as "A&amp;B". Without that, such characters could break the
    // text or the link.
    return availableMessage(productTitle.toHtmlEscaped(), newestVersion.toHtmlEscaped()) +
           QStringLiteral("\n<a href=\"") + history.toHtmlEscaped() + QStringLiteral("\">") +
           msg("VersionChecker_Click_here_for_more_information") + QStringLiteral("</a>");
}

void NewVersionNotice::run(const VersionNoticeContext& context, const QString& newestVersion,
                           const QString& downloadAddress)
{
    // Needed by both forms, so the context's store must not be null here, unlike in
    // VersionServerErrorNotice.
    const QString history = historyAddress(*context.store);
    if (context.popupForm) {
        // The button's action holds its own copy of the address and so does not depend on this
        // call's arguments.
        NoticePopup::show(context.productTitle, context.image, NoticePopup::INFORMATION, msg("Version_Check"),
                          popupMessage(context.productTitle, newestVersion, history),
                          {{QStringLiteral("Download"), [downloadAddress] { VersionDownloadAction(downloadAddress).run(); }}});
        return;
    }
    // The title and version go in unescaped, because the dialog shows its message as plain text.
    NewVersionDialog dialog(activeShell(), msg("Version_Check"),
                            availableMessage(context.productTitle, newestVersion), history);
    // Blocks until the dialog is closed. Only the Download button ends it with DOWNLOAD; OK ends
    // it with 0, and nothing is opened.
    if (dialog.openModal() == NewVersionDialog::DOWNLOAD)
        VersionDownloadAction(downloadAddress).run();
}

void NoNewVersionNotice::run(const VersionNoticeContext& context)
{
    const QString message = MessageFormat::format(msg("VersionChecker_New_Version_not_available"), {context.productTitle});
    if (context.popupForm) {
        // Escaped for the popup only, which reads its text as markup; the box below gets the
        // message as formatted.
        NoticePopup::show(context.productTitle, context.image, NoticePopup::INFORMATION, msg("Version_Check"),
                          message.toHtmlEscaped(), {});
        return;
    }
    QMessageBox box(QMessageBox::Information, msg("Version_Check"), message, QMessageBox::Ok, activeShell());
    DialogAnswerSeam::exec(box, {QStringLiteral("information"), box.windowTitle(), message, QString()});
}

void VersionServerErrorNotice::run(const VersionNoticeContext& context)
{
    // Asks for the same base as VersionCheckThread::run, to tell a missing setting from a failed
    // connection. With a null store that cannot be told, and the connection message is shown.
    if (context.store && VersionChecker::versionBase(*context.store).isEmpty()) {
        // No address to ask: the check never reached the network.
        ErrorStatusBox::show(activeShell(), msg("SendBugDialog_Error"), msg("VersionChecker_No_Version_Server"),
                             msg("VersionChecker_No_Version_Server_Reason"));
        return;
    }
    ErrorStatusBox::show(activeShell(), msg("SendBugDialog_Error"), msg("VersionChecker_Error_connecting_Version_Server"),
                         msg("VersionChecker_Cannot_connect_Version_Server_May_be_you_have_to_check_your_proxy_"
                             "settings_in_preference"));
}

void VersionDownloadAction::run() const
{
    LinkOpener::open(m_address);
}

// Builds the message row, the history link and the buttons. The widgets are children of the dialog
// and are deleted with it; the message is also kept in m_message for openModal.
NewVersionDialog::NewVersionDialog(QWidget* parent, const QString& title, const QString& message,
                                   const QString& historyAddress)
    : QDialog(parent), m_message(message)
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout();
    auto* icon = new QLabel(this);
    icon->setPixmap(UiHelper::getImage(QStringLiteral("download.gif")));
    icon->setAlignment(Qt::AlignTop);
    row->addWidget(icon);
    auto* text = new QLabel(message, this);
    text->setWordWrap(true);
    // Keeps a "<" or "&" in the title or version visible as typed instead of being taken for
    // markup.
    text->setTextFormat(Qt::PlainText);
    row->addWidget(text, 1);
    layout->addLayout(row);
    auto* linkHolder = new QWidget(this);
    linkHolder->setObjectName(QStringLiteral("linkHolder"));
    // The holder is the widget that OpenUrlAction focuses after a click, so it has to be able to
    // take the focus.
    linkHolder->setFocusPolicy(Qt::StrongFocus);
    auto* linkLayout = new QVBoxLayout(linkHolder);
    linkLayout->setContentsMargins(0, 0, 0, 0);
    // The address sits inside an href attribute, so a quote or "&" in it must be escaped.
    auto* link = new QLabel(QStringLiteral("<a href=\"") + historyAddress.toHtmlEscaped() + QStringLiteral("\">") +
                                msg("VersionChecker_Click_here_for_more_information").toHtmlEscaped() +
                                QStringLiteral("</a>"),
                            linkHolder);
    link->setObjectName(QStringLiteral("historyLink"));
    link->setTextFormat(Qt::RichText);
    // The link hands the focus to its holder, so that it does not keep it.
    m_historyLink = std::make_unique<OpenUrlAction>(historyAddress, linkHolder);
    // The label does not open links by itself; the click runs m_historyLink, which uses its own
    // copy of the address and not the href. The dialog owns that action, so it lasts as long as
    // the link can be clicked.
    connect(link, &QLabel::linkActivated, linkHolder, [this, link] { m_historyLink->widgetSelected({link}); });
    linkLayout->addWidget(link);
    layout->addWidget(linkHolder);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    // Each button ends the dialog through its own clicked signal, with its own result; the box's
    // accepted and rejected signals are not used.
    QPushButton* download = buttons->addButton(msg("Download"), QDialogButtonBox::ActionRole);
    download->setObjectName(QStringLiteral("download"));
    // Enter chooses Download unless another button has the focus.
    download->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { done(0); });
    connect(download, &QPushButton::clicked, this, [this] { done(DOWNLOAD); });
    layout->addWidget(buttons);
}

NewVersionDialog::~NewVersionDialog() = default;

int NewVersionDialog::openModal()
{
    return DialogAnswerSeam::exec(*this, {QStringLiteral("newVersion"), windowTitle(), m_message, QString()});
}
