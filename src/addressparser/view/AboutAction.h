#pragma once

#include <QString>

class PreferenceStore;
class QWidget;
struct AboutInfo;

/// Help menu "About": builds the About information and opens the box.
class AboutAction {
public:
    static AboutInfo aboutInfo(const QString& applicationName, const QString& version, const PreferenceStore& store);
    /// "…index.php?go=affiliate&app=<edition>&lang=<language>".
    static QString agreementAddress(const PreferenceStore& store);
    static void run(QWidget* shell, const QString& applicationName, const QString& version, const PreferenceStore& store);
};
