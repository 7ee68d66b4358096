#pragma once

#include "FeedbackWindowBase.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>


/// The support request window: e-mail, request, data and an attachment,
/// sent to the support server. One instance per run; opening it again while
/// it is open only brings it to the front.
class SendBugDialog : public FeedbackWindowBase {
public:
    /// Creates the instance on first use, then builds or activates the window.
    static void open(const QString& reportId, const QString& request, const QString& data, IMainWindow* application);
    /// The instance of this run, or null before the first opening.
    static SendBugDialog* instance();

    QLineEdit* emailText() const { return m_email; }
    QPlainTextEdit* requestText() const { return m_request; }
    QPlainTextEdit* dataText() const { return m_data; }
    QLineEdit* attachmentText() const { return m_attachment; }

    /// The buttons' work, callable without a click.
    void closePressed();
    /// True when the request went out (the window then closes).
    bool sendPressed();
    void searchPressed();

private:
    explicit SendBugDialog(IMainWindow* application);
    void build(const QString& reportId, const QString& request, const QString& data);

    QString m_reportId;
    QPointer<QLineEdit> m_email;
    QPointer<QPlainTextEdit> m_request;
    QPointer<QPlainTextEdit> m_data;
    QPointer<QLineEdit> m_attachment;
};
