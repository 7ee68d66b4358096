/*
 * Asks the version server for a product's newest version and hands the result to a VersionNotices
 * object. run, meant for a worker thread, builds the address, fetches the text and lets evaluate
 * judge it; the static helpers keep no state and can be called on their own. Results cross to the
 * GUI thread in lambdas that carry their own copies, because the check object may be gone before a
 * queued one runs.
 */
#include "VersionCheckThread.h"

#include "VersionChecker.h"
#include "VersionNotices.h"

#include "platform/WebPageFetcher.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"
#include "util/KvException.h"
#include "viewutils/GuiThread.h"

#include <QUrl>

VersionCheckThread::VersionCheckThread(PreferenceStore* store, const QString& productTitle, const QPixmap& image,
                                       const QString& version, bool showNotAvailable, bool showErrors, bool popupForm,
                                       std::shared_ptr<VersionNotices> notices)
    : m_store(store), m_productTitle(productTitle), m_image(image), m_version(version),
      m_showNotAvailable(showNotAvailable), m_showErrors(showErrors), m_popupForm(popupForm),
      m_notices(std::move(notices))
{
}

QString VersionCheckThread::checkAddress(const QString& base, const QString& productTitle, const QString& version)
{
    // Only blanks are replaced: base "b/", title "My App" and version "2.1" give
    // "b/My_App_version?v=2.1".
    QString name = productTitle;
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return base + name + QStringLiteral("_version?v=") + version;
}

QStringList VersionCheckThread::answerLines(const QString& answer)
{
    QStringList lines;
    for (QString line : answer.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // The CR goes first, so a line holding nothing else counts as empty and does not shift the
        // line positions evaluate relies on.
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

int VersionCheckThread::compareVersions(const QString& left, const QString& right)
{
    const QStringList a = left.split(QLatin1Char('.'));
    const QStringList b = right.split(QLatin1Char('.'));
    // The first differing part decides. "1.10" against "1.9" gives 1, since 10 exceeds 9 by value,
    // and "2.1" against "2.1.0" gives 0, since the missing part reads as "0". If either part is no
    // number, as in "3b" against "3", both are compared as text.
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
        const QString x = i < a.size() ? a[i] : QStringLiteral("0");
        const QString y = i < b.size() ? b[i] : QStringLiteral("0");
        bool xNumber = false;
        bool yNumber = false;
        const qulonglong xValue = x.toULongLong(&xNumber);
        const qulonglong yValue = y.toULongLong(&yNumber);
        if (xNumber && yNumber) {
            if (xValue != yValue)
                return xValue < yValue ? -1 : 1;
        } else if (const int order = x.compare(y); order != 0) {
            return order < 0 ? -1 : 1;
        }
    }
    return 0;
}

VersionCheckOutcome VersionCheckThread::evaluate(const QString& answer, const QString& productTitle,
                                                 const QString& version)
{
    VersionCheckOutcome outcome;
    const QStringList lines = answerLines(answer);
    // The first line must equal the title exactly, without trimming or case folding, so an
    // unrelated page from the server is not read as a version answer.
    if (lines.size() < 3 || lines[0] != productTitle)
        return outcome;
    const QString newest = JavaString::trim(lines[1]);
    const QString download = JavaString::trim(lines[2]);
    // Equal versions also end here: with newest "2.1", a running "2.0" goes on (-1), while "2.1"
    // (0) and "2.2" (1) leave newer false.
    if (newest.isEmpty() || download.isEmpty() || compareVersions(version, newest) >= 0)
        return outcome;
    // An address without a scheme yields an empty string here and is refused like any other
    // scheme. The caller then sees the same outcome as for no new version.
    const QString scheme = QUrl(download).scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        VersionChecker::logger()->warn(QStringLiteral("The version server names a download that is no web address; "
                                                      "it is not offered: ") + download);
        return outcome;
    }
    outcome.newer = true;
    outcome.newestVersion = newest;
    outcome.downloadAddress = download;
    return outcome;
}

void VersionCheckThread::run()
{
    // Copied into each lambda below, so a notice needs nothing from this object; the store inside
    // is still a bare pointer and must outlive the notice.
    const VersionNoticeContext context{m_productTitle, m_image, m_store, m_popupForm};
    try {
        const QString base = VersionChecker::versionBase(*m_store);
        if (base.isEmpty())
            throw IOException(QStringLiteral("No version server is set (setting links.version_base)."));
        const QString text = WebPageFetcher::fetchText(checkAddress(base, m_productTitle, m_version), *m_store);
        if (text.isEmpty())
            return;
        const VersionCheckOutcome outcome = evaluate(text, m_productTitle, m_version);
        // A local copy of the shared pointer keeps the notices alive until the queued call has
        // run, without capturing this.
        auto notices = m_notices;
        if (outcome.newer) {
            GuiThread::asyncExec([notices, context, outcome] {
                notices->newVersion(context, outcome.newestVersion, outcome.downloadAddress);
            });
        } else if (m_showNotAvailable) {
            GuiThread::asyncExec([notices, context] { notices->noNewVersion(context); });
        }
    } catch (const std::exception& failure) {
        // Logged whatever the flags say; showErrors only decides whether the user sees a notice
        // too. A missing version base arrives here as well, through the IOException thrown above.
        VersionChecker::logger()->errorWithCause(QStringLiteral("Cannot connect to VersionServer:\n"), failure);
        if (m_showErrors) {
            auto notices = m_notices;
            GuiThread::syncExec([notices, context] { notices->serverError(context); });
        }
    }
}
