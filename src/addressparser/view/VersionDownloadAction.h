#pragma once

#include <QString>

/// Opens the download address in the user's browser.
class VersionDownloadAction {
public:
    explicit VersionDownloadAction(const QString& address) : m_address(address) {}
    void run() const;

private:
    QString m_address;
};
