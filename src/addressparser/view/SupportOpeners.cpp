#include "ShowSendBugDialog.h"
#include "SupportOpeners.h"

#include "BugReportSender.h"
#include "FeedbackSites.h"
#include "LinkOpener.h"
#include "SendBugDialog.h"

#include "addressparser/IMainWindow.h"
#include "addressparser/input/DataInput.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"
#include "util/TextWrap.h"
#include "viewutils/BusyRunner.h"

void ShowSendBugDialog::run() const
{
    BusyRunner::run([this] {
        SendBugDialog::open(BugReportSender::reportId(m_application->getApplicationName(), m_application->getVersion()),
                            m_request, m_data, m_application);
    });
}

void SendBugMenuListener::handle(const SelectionEvent&)
{
    ShowSendBugDialog(m_application, QString(), m_input ? m_input->getText() : QString()).run();
}

void SendBugFeatureLink::handle(const SelectionEvent&)
{
    ShowSendBugDialog(m_application, QString(""), QString("")).run();
}

void ContactSupportLink::handle(const SelectionEvent&)
{
    PreferenceStore none;
    PreferenceStore* store = m_application ? m_application->getPreferenceStore() : nullptr;
    LinkOpener::open(QStringLiteral("mailto:") + FeedbackSites::supportMail(store ? *store : none));
}

QString WrongParsingReportAction::reportData(const QString& input)
{
    const QString hex = QString::fromLatin1(input.toUtf8().toHex());
    return input + QStringLiteral("\r\n") + QStringLiteral("---\r\n") +
           QStringLiteral("Hexadecimal description of input:\r\n") + TextWrap::wrap(hex, 80, QStringLiteral("\n"));
}

void WrongParsingReportAction::handle(const SelectionEvent&)
{
    QString input = m_input ? m_input->getText() : QString();
    if (input.isNull())
        input = QString("");
    ShowSendBugDialog(m_application,
                      AddressParserMessages::getString(QStringLiteral("AddressParser_Wrong_Parsing_Results_Problem_Desc")),
                      reportData(input))
        .run();
}
