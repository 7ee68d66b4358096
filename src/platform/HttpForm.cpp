#include "HttpForm.h"

#include <QRandomGenerator>

namespace {

QByteArray formEscape(const QString& text)
{
    QByteArray escaped = QUrl::toPercentEncoding(text, " ");
    escaped.replace(' ', '+');
    return escaped;
}

/// A name inside a Content-Disposition header: quotes and line breaks would
/// end the header, so they are written as their percent forms.
QByteArray headerName(const QString& name)
{
    QByteArray bytes = name.toUtf8();
    bytes.replace("\"", "%22");
    bytes.replace("\r", "%0D");
    bytes.replace("\n", "%0A");
    return bytes;
}

QByteArray randomBoundary()
{
    QByteArray boundary = "----KarvexFormBoundary";
    for (int i = 0; i < 4; ++i)
        boundary += QByteArray::number(QRandomGenerator::global()->generate(), 16);
    return boundary;
}

} // namespace

namespace HttpForm {

QByteArray encodeForm(const Fields& fields)
{
    QByteArray body;
    for (const auto& field : fields) {
        if (!body.isEmpty())
            body += '&';
        body += formEscape(field.first) + '=' + formEscape(field.second);
    }
    return body;
}

HttpRequest postForm(const QUrl& url, const Fields& fields)
{
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded; charset=UTF-8")));
    request.body = encodeForm(fields);
    return request;
}

QByteArray encodeMultipart(const Fields& fields, const FilePart& file, const QByteArray& boundary)
{
    QByteArray body;
    for (const auto& field : fields) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + headerName(field.first) + "\"\r\n";
        body += "Content-Type: text/plain; charset=UTF-8\r\n\r\n";
        body += field.second.toUtf8() + "\r\n";
    }
    body += "--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"" + headerName(file.name) + "\"; filename=\"" +
            headerName(file.fileName) + "\"\r\n";
    body += "Content-Type: application/octet-stream\r\n\r\n";
    body += file.content + "\r\n";
    body += "--" + boundary + "--\r\n";
    return body;
}

HttpRequest postMultipart(const QUrl& url, const Fields& fields, const FilePart& file, const QByteArray& boundary)
{
    QByteArray chosen = boundary;
    if (chosen.isEmpty()) {
        // Practically never in the content; a second draw makes sure.
        do {
            chosen = randomBoundary();
        } while (file.content.contains(chosen));
    }
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("multipart/form-data; boundary=" + chosen)));
    request.body = encodeMultipart(fields, file, chosen);
    return request;
}

} // namespace HttpForm
