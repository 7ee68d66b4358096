/*
 * Gives statuses their text form and keeps a composite's severity in step with its children. The
 * constructor, addAll and merge of a composite all store children through add, the one place that
 * raises the severity. Both toString methods start from describe, which reads a status through its
 * interface alone.
 */
#include "Status.h"

#include "AssertUtil.h"
#include "KvException.h"

static QString severityText(int severity)
{
    switch (severity) {
    case IStatus::OK: return QStringLiteral("OK");
    case IStatus::ERROR: return QStringLiteral("ERROR");
    case IStatus::WARNING: return QStringLiteral("WARNING");
    case IStatus::INFO: return QStringLiteral("INFO");
    case IStatus::CANCEL: return QStringLiteral("CANCEL");
    default: return QStringLiteral("severity=") + QString::number(severity);
    }
}

// Keeps null apart from empty: null is written out as a word, empty leaves nothing between the
// blanks.
static QString orNull(const QString& s)
{
    return s.isNull() ? QStringLiteral("null") : s;
}

Status::Status(int severity, const QString& plugin, int code, const QString& message,
               std::shared_ptr<const KvException> exception)
    : m_severity(severity), m_plugin(plugin), m_code(code), m_message(message), m_exception(std::move(exception))
{
}

// An ErrorStatus with the message "disk full" has a null plug-in, code 0 and no exception, which
// gives "Status ERROR: null code=0 disk full null".
QString Status::describe(const IStatus& s)
{
    const std::shared_ptr<const KvException> e = s.exception();
    return QStringLiteral("Status ") + severityText(s.severity()) + QStringLiteral(": ") + orNull(s.plugin())
        + QStringLiteral(" code=") + QString::number(s.code()) + u' ' + orNull(s.message()) + u' '
        + (e ? e->toString() : QStringLiteral("null"));
}

QString Status::toString() const
{
    return describe(*this);
}

ErrorStatus::ErrorStatus(const QString& message) : m_message(message)
{
    AssertUtil::isNotNull(message, QStringLiteral("message"));
}

CompositeStatus::CompositeStatus(int severity, const QString& plugin, int code, const QString& message,
                                 std::shared_ptr<const KvException> exception,
                                 const QList<std::shared_ptr<const IStatus>>& children)
    : Status(severity, plugin, code, message, std::move(exception))
{
    // Checked ahead of the adding loop so that a missing child fails as "child"; add would report
    // it as "status".
    for (const auto& child : children)
        AssertUtil::isTrue(child != nullptr, QStringLiteral("child"));
    for (const auto& child : children)
        add(child);
}

void CompositeStatus::add(std::shared_ptr<const IStatus> status)
{
    AssertUtil::isTrue(status != nullptr, QStringLiteral("status"));
    // Must come before the move below, which empties the pointer. Severity only rises: a composite
    // of severity 1 given children of 2 and then 0 ends at 2.
    if (status->severity() > severity())
        setSeverity(status->severity());
    m_children.append(std::move(status));
}

void CompositeStatus::addAll(const std::shared_ptr<const IStatus>& status)
{
    AssertUtil::isTrue(status != nullptr, QStringLiteral("status"));
    // Takes over the children alone; the severity and message of the status that held them are not
    // looked at.
    for (const auto& child : status->children())
        add(child);
}

void CompositeStatus::merge(const std::shared_ptr<const IStatus>& status)
{
    AssertUtil::isTrue(status != nullptr, QStringLiteral("status"));
    // Flattens one level: a composite among the children is added whole.
    if (status->isMultiStatus())
        addAll(status);
    else
        add(status);
}

QString CompositeStatus::toString() const
{
    QString out = describe(*this) + QStringLiteral(" children=[");
    for (qsizetype i = 0; i < m_children.size(); ++i) {
        if (i > 0)
            out += u' ';
        // A nested composite writes its own children list here in turn.
        out += m_children.at(i)->toString();
    }
    return out + u']';
}
