#pragma once

#include "HttpMessage.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

/// Builders of the two kinds of POST a web form sends: a URL-encoded body,
/// or multipart/form-data with text parts and one file. Texts go out as
/// UTF-8; the file part is application/octet-stream.
namespace HttpForm {

using Fields = QList<QPair<QString, QString>>;

struct FilePart {
    QString name;
    QString fileName;
    QByteArray content;
};

/// application/x-www-form-urlencoded: name=value pairs joined by "&",
/// blanks as "+", everything outside the unreserved characters escaped.
QByteArray encodeForm(const Fields& fields);
HttpRequest postForm(const QUrl& url, const Fields& fields);

/// The fields in order, then the file. `boundary` must not occur in any
/// part; an empty one is replaced by a random boundary.
QByteArray encodeMultipart(const Fields& fields, const FilePart& file, const QByteArray& boundary);
HttpRequest postMultipart(const QUrl& url, const Fields& fields, const FilePart& file,
                          const QByteArray& boundary = QByteArray());

} // namespace HttpForm
