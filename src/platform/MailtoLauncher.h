#pragma once

#include <QString>

/// Opens a new e-mail without recipient in the user's mail program.
class MailtoLauncher {
public:
    /// Both must be present (empty is fine). Opens
    /// "mailto:?body=<body>&subject=<subject>" with both values
    /// percent-encoded, so that "&", "#" or line breaks stay part of them.
    /// Throws IOException when the mail program cannot be started.
    static void compose(const QString& subject, const QString& body);
    /// The URL text compose opens (before the launch rewriting).
    static QString mailtoText(const QString& subject, const QString& body);
};
