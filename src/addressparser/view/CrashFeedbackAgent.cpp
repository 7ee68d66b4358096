#include "CrashFeedbackAgent.h"

#include "BugReportSender.h"
#include "FeedbackWidgets.h"

#include "util/JavaString.h"
#include "util/Messages.h"
#include "viewutils/ImageTextButton.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/TextViewerShell.h"
#include "viewutils/UiHelper.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <mutex>

namespace {
QString msg(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}

std::mutex openMutex;
CrashFeedbackAgent* theInstance = nullptr;
} // namespace

CrashFeedbackAgent::CrashFeedbackAgent(IMainWindow* application) : FeedbackWindowBase(application)
{
}

CrashFeedbackAgent* CrashFeedbackAgent::instance()
{
    return theInstance;
}

void CrashFeedbackAgent::open(const QString& applicationName, const QString& crashData, IMainWindow* application)
{
    std::lock_guard<std::mutex> lock(openMutex);
    if (!theInstance)
        theInstance = new CrashFeedbackAgent(application);
    if (theInstance->activateOpenWindow())
        return;
    theInstance->build(applicationName, crashData);
}

void CrashFeedbackAgent::build(const QString& applicationName, const QString& crashData)
{
    m_applicationName = applicationName;
    m_crashData = crashData;
    QWidget* window = createWindow(msg("CrashFeedbackAgent_Crash_feedback_agent"), QStringLiteral("bug.gif"),
                                   QSize(550, 500), QSize(480, 360));
    window->setObjectName(QStringLiteral("crashAgentWindow"));
    auto* grid = new QGridLayout(window);

    auto* picture = new QLabel(window);
    picture->setPixmap(UiHelper::getImage(QStringLiteral("crash_agent.gif")));
    picture->setFrameShape(QFrame::Box);
    picture->setStyleSheet(QStringLiteral("background: white"));
    picture->setAlignment(Qt::AlignTop);
    grid->addWidget(picture, 0, 0, 8, 1);

    QLabel* heading = FeedbackWidgets::label(
        window,
        MessageFormat::format(msg("CrashFeedbackAgent__0_crashed_last_time_leaving_some_information_about_the_crash"),
                              {applicationName}) +
            msg("CrashFeedbackAgent_Please_mail_us_this_information_so_we_can_improve_the_software"),
        true);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    grid->addWidget(heading, 0, 1, 1, 3);
    grid->addWidget(FeedbackWidgets::label(window,
                                           MessageFormat::format(msg("CrashFeedbackAgent_Enter_your_email_address_"
                                                                     "optional_describe_how_you_were_using_0_optional_"
                                                                     "then_click_Send"),
                                                                 {applicationName}),
                                           true),
                    1, 1, 1, 3);
    grid->addWidget(FeedbackWidgets::label(window, msg("My_Email")), 2, 1, 1, 3);
    m_email = new QLineEdit(getEmail(), window);
    m_email->setObjectName(QStringLiteral("email"));
    grid->addWidget(m_email, 3, 1, 1, 3);
    QLabel* describe = FeedbackWidgets::label(
        window, MessageFormat::format(msg("CrashFeedbackAgent_Describe_what_you_were_doing_when_0_failed_optional"),
                                      {applicationName}));
    // The German question is wider than the window: it wraps instead of being cut.
    describe->setWordWrap(true);
    grid->addWidget(describe, 4, 1, 1, 3);
    m_description = FeedbackWidgets::textArea(window, QString(""), "description");
    grid->addWidget(m_description, 5, 1, 2, 3);

    ImageTextButton* data = FeedbackWidgets::button(window, QStringLiteral("CrashData"), QStringLiteral("search.gif"), "crashData");
    grid->addWidget(data, 7, 1);
    ImageTextButton* close = FeedbackWidgets::button(window, msg("Close"), QStringLiteral("closeWindow.gif"), "close");
    grid->addWidget(close, 7, 2, Qt::AlignRight);
    ImageTextButton* send = FeedbackWidgets::button(window, msg("Send"), QStringLiteral("save.gif"), "send");
    grid->addWidget(send, 7, 3);
    grid->setColumnStretch(2, 1);

    QObject::connect(data, &ImageTextButton::clicked, window, [this] { ListenerBase::guard([this] { crashDataPressed(); }); });
    QObject::connect(close, &ImageTextButton::clicked, window, [this] { ListenerBase::guard([this] { closePressed(); }); });
    QObject::connect(send, &ImageTextButton::clicked, window, [this] { ListenerBase::guard([this] { sendPressed(); }); });

    window->show();
    window->activateWindow();
    m_description->setFocus();
}

void CrashFeedbackAgent::crashDataPressed()
{
    // The viewer belongs to its window and goes when that closes; the agent
    // only watches it, and a second press brings the open one forward.
    if (m_viewer && !m_viewer->isDisposed()) {
        m_viewer->setText(m_crashData);
        m_viewer->activate();
        return;
    }
    auto* viewer = new TextViewerShell(getWindow());
    viewer->setTitle(QStringLiteral("CrashData"));
    viewer->setModal(true);
    viewer->setSaveEnabled(false);
    viewer->setCopyEnabled(false);
    viewer->setText(m_crashData);
    m_viewer = viewer;
    viewer->open();
}

void CrashFeedbackAgent::closePressed()
{
    rememberInput(m_email);
    getWindow()->close();
}

bool CrashFeedbackAgent::sendPressed()
{
    rememberInput(m_email);
    const bool sent = BugReportSender::sendBug(getWindow(), getApplication(), m_applicationName,
                                               JavaString::trim(m_email->text()),
                                               JavaString::trim(m_description->toPlainText()), m_crashData, QString());
    if (sent && getWindow())
        getWindow()->close();
    return sent;
}
