#pragma once

#include "viewutils/ListenerBase.h"

#include <QString>

class DataInput;
class IMainWindow;

/// Help menu "Send_Bug": the request empty, the data the raw input.
class SendBugMenuListener : public ListenerBase {
public:
    SendBugMenuListener(IMainWindow* application, const DataInput* input) : m_application(application), m_input(input) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    IMainWindow* m_application;
    const DataInput* m_input;
};

/// The welcome page's "Send Bug Feature" link: an empty request.
class SendBugFeatureLink : public ListenerBase {
public:
    explicit SendBugFeatureLink(IMainWindow* application) : m_application(application) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    IMainWindow* m_application;
};

/// The welcome dialog's support link: an empty request.
class WelcomeSendBugListener : public SendBugFeatureLink {
public:
    using SendBugFeatureLink::SendBugFeatureLink;
};

/// The welcome dialog's mail link to the support team.
class ContactSupportLink : public ListenerBase {
public:
    explicit ContactSupportLink(IMainWindow* application) : m_application(application) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    IMainWindow* m_application;
};

/// "Wrong parsing Results?": a request about the input, with the input and
/// its bytes in hexadecimal as data.
class WrongParsingReportAction : public ListenerBase {
public:
    WrongParsingReportAction(IMainWindow* application, const DataInput* input) : m_application(application), m_input(input) {}

    /// The input, then its UTF-8 bytes as hex digits, 80 a line.
    static QString reportData(const QString& input);

protected:
    void handle(const SelectionEvent& event) override;

private:
    IMainWindow* m_application;
    const DataInput* m_input;
};
