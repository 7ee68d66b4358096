#pragma once

#include <QString>

/// What links and buttons carry to open their address: on their selection
/// the address is opened as WebPageFetcher::openUrl does. The widget code
/// that calls handleEvent catches its failures (no exception may leave a slot).
class OpenUrlListener {
public:
    explicit OpenUrlListener(const QString& url) : m_url(url) {}
    void handleEvent() const;
    QString url() const { return m_url; }

private:
    QString m_url;
};
