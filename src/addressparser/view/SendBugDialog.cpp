#include "SendBugDialog.h"

#include "BugReportSender.h"
#include "FeedbackWidgets.h"

#include "util/JavaString.h"
#include "util/Messages.h"
#include "viewutils/ImageTextButton.h"
#include "viewutils/ListenerBase.h"

#include <QFileDialog>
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
SendBugDialog* theInstance = nullptr;
} // namespace

SendBugDialog::SendBugDialog(IMainWindow* application) : FeedbackWindowBase(application)
{
}

SendBugDialog* SendBugDialog::instance()
{
    return theInstance;
}

void SendBugDialog::open(const QString& reportId, const QString& request, const QString& data,
                         IMainWindow* application)
{
    std::lock_guard<std::mutex> lock(openMutex);
    if (!theInstance)
        theInstance = new SendBugDialog(application);
    if (theInstance->activateOpenWindow())
        return;
    theInstance->build(reportId, request, data);
}

void SendBugDialog::build(const QString& reportId, const QString& request, const QString& data)
{
    m_reportId = reportId;
    QWidget* window = createWindow(msg("Send_Bug"), QStringLiteral("bug.gif"), QSize(500, 375), QSize(400, 300));
    window->setObjectName(QStringLiteral("sendBugWindow"));
    auto* grid = new QGridLayout(window);

    grid->addWidget(FeedbackWidgets::label(window, msg("My_Email")), 0, 0);
    m_email = new QLineEdit(getEmail(), window);
    m_email->setObjectName(QStringLiteral("email"));
    grid->addWidget(m_email, 0, 1, 1, 2);

    grid->addWidget(FeedbackWidgets::label(window, msg("Problem")), 1, 0, Qt::AlignTop);
    const QString shownRequest = request.isNull() ? QString("") : JavaString::trim(request);
    m_request = FeedbackWidgets::textArea(window, shownRequest, "request");
    grid->addWidget(m_request, 1, 1, 7, 2);

    grid->addWidget(FeedbackWidgets::label(window, msg("Data")), 8, 0, Qt::AlignTop);
    m_data = FeedbackWidgets::textArea(window, data.isNull() ? QString("") : data, "data");
    grid->addWidget(m_data, 8, 1, 7, 2);

    grid->addWidget(FeedbackWidgets::label(window, msg("SendBugDialog_AttachmentAttachment")), 15, 0);
    m_attachment = new QLineEdit(window);
    m_attachment->setObjectName(QStringLiteral("attachment"));
    grid->addWidget(m_attachment, 15, 1);
    ImageTextButton* search =
        FeedbackWidgets::button(window, msg("SendBugDialog_AttachmentSearch"), QStringLiteral("search.gif"), "search");
    search->setMinimumWidth(70);
    grid->addWidget(search, 15, 2, Qt::AlignRight);

    ImageTextButton* close = FeedbackWidgets::button(window, msg("Close"), QStringLiteral("closeWindow.gif"), "close");
    grid->addWidget(close, 16, 1, Qt::AlignRight);
    ImageTextButton* send = FeedbackWidgets::button(window, msg("Send_Bug"), QStringLiteral("save.gif"), "send");
    grid->addWidget(send, 16, 2);
    grid->setColumnStretch(1, 1);

    QObject::connect(search, &ImageTextButton::clicked, window, [this] { ListenerBase::guard([this] { searchPressed(); }); });
    QObject::connect(close, &ImageTextButton::clicked, window, [this] { ListenerBase::guard([this] { closePressed(); }); });
    QObject::connect(send, &ImageTextButton::clicked, window, [this] { ListenerBase::guard([this] { sendPressed(); }); });

    window->show();
    window->activateWindow();
    if (getEmail().isEmpty())
        m_email->setFocus();
    else
        m_request->setFocus();
}

void SendBugDialog::searchPressed()
{
    m_attachment->setText(QFileDialog::getOpenFileName(getWindow()));
}

void SendBugDialog::closePressed()
{
    rememberInput(m_email);
    getWindow()->close();
}

bool SendBugDialog::sendPressed()
{
    QWidget* window = getWindow();
    if (JavaString::trim(m_request->toPlainText()).isEmpty()) {
        FeedbackWidgets::errorBox(window, msg("SendBugDialog_AttachmentNo_Data"),
                                  msg("SendBugDialog_AttachmentPlease_enter_some_data"));
        m_request->setFocus();
        return false;
    }
    if (JavaString::trim(m_email->text()).isEmpty() &&
        FeedbackWidgets::askYes(window, msg("SendBugDialog_Feedback"),
                                msg("SendBugDialog_Please_enter_your_email_address_if_you_want_some_feedback_on_"
                                    "your_request_Enter_now"))) {
        m_email->setFocus();
        return false;
    }
    rememberInput(m_email);
    const QString attachment = JavaString::trim(m_attachment->text());
    const bool sent = BugReportSender::sendBug(window, getApplication(), m_reportId, JavaString::trim(m_email->text()),
                                               JavaString::trim(m_request->toPlainText()),
                                               JavaString::trim(m_data->toPlainText()),
                                               attachment.isEmpty() ? QString() : attachment);
    if (sent && getWindow())
        getWindow()->close();
    return sent;
}
