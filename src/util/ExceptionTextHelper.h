#pragma once

#include <QList>
#include <QString>
#include <memory>

class KvException;

/// The text forms of a failure that the log and the error dialogs show.
class ExceptionTextHelper {
public:
    /// The 25-character text some failures put in front of their cause's text.
    static const QString& nestedPrefix();
    /// The line separator of the printed trace (the platform's).
    static const QString& lineSeparator();

    /// Walks the cause links from the outermost failure inward, ending at a
    /// failure with no cause or where a cycle would repeat one.
    static QList<std::shared_ptr<const KvException>> causeChain(const std::shared_ptr<const KvException>& failure);
    /// Text without a leading nested-exception prefix; other texts (null too) as they stand.
    static QString stripNestedPrefix(const QString& text);
    /// Each failure's localised message (or its text form), joined with "\n\nReason:\n".
    static QString messageChain(const std::shared_ptr<const KvException>& failure);
    static QString messageChain(const KvException* failure);
    /// The printed trace: the first line, then a "Caused by: " line per nested
    /// cause, each followed by the line separator; the empty text for none.
    static QString fullStackTrace(const KvException* failure);
    static QString fullStackTrace(const std::shared_ptr<const KvException>& failure) { return fullStackTrace(failure.get()); }
    /// message ("null" when missing), "\n", fullStackTrace(failure).
    static QString messageWithTrace(const QString& message, const std::shared_ptr<const KvException>& failure);
};
