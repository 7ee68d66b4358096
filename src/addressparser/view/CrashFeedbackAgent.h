#pragma once

#include "FeedbackWindowBase.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include "viewutils/TextViewerShell.h"

/// After a crash: lets the user mail the crash data to the support server,
/// with an address and a note if they like. One instance per run.
class CrashFeedbackAgent : public FeedbackWindowBase {
public:
    static void open(const QString& applicationName, const QString& crashData, IMainWindow* application);
    static CrashFeedbackAgent* instance();

    QLineEdit* emailText() const { return m_email; }
    QPlainTextEdit* descriptionText() const { return m_description; }
    TextViewerShell* crashDataViewer() const { return m_viewer.data(); }

    void crashDataPressed();
    void closePressed();
    bool sendPressed();

private:
    explicit CrashFeedbackAgent(IMainWindow* application);
    void build(const QString& applicationName, const QString& crashData);

    QString m_applicationName;
    QString m_crashData;
    QPointer<QLineEdit> m_email;
    QPointer<QPlainTextEdit> m_description;
    QPointer<TextViewerShell> m_viewer;
};
