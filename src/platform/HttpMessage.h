#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

/// One request of the HTTP client.
struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    static HttpRequest get(const QUrl& url)
    {
        HttpRequest request;
        request.url = url;
        return request;
    }
};

/// The answer to one request, whatever its status.
struct HttpResponse {
    int statusCode = 0;
    QByteArray reasonPhrase;
    QByteArray contentType;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    /// The URL that answered, after redirects.
    QUrl finalUrl;

    /// The charset named by the content type, or a null text when none is named.
    QString contentCharset() const;
    /// The body in the charset of the content type: ISO-8859-1 when none is
    /// named, the system's encoding when the named one is unknown.
    QString bodyText() const;
};
