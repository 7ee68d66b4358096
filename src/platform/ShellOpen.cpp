/*
 * Resolves a target to a URL, first as an existing path and then as an address, and passes it to
 * the platform's URL opener.
 */
#include "ShellOpen.h"

#include "Platform.h"
#include "UrlOpener.h"
#include "WebPageFetcher.h"

#include <QFileInfo>
#include <QUrl>

namespace {
bool open(const QUrl& url)
{
    try {
        return Platform::urlOpener()->openUrl(url);
    } catch (...) {
        return false;
    }
}
} // namespace

bool ShellOpen::openTarget(const QString& target)
{
    if (target.isNull() || target.isEmpty())
        return false;
    const QFileInfo info(target);
    // An existing path wins over the address reading, so a file whose name looks like a URL opens
    // as that file.
    if (info.exists())
        return open(QUrl::fromLocalFile(info.absoluteFilePath()));
    const QUrl url(target);
    if (url.scheme().size() > 1 && WebPageFetcher::isOpenable(url))
        return open(url);
    return false;
}

void ShellOpen::openFile(const QString& file)
{
    if (file.isNull())
        return;
    const QFileInfo info(file);
    if (info.exists() && info.isFile())
        open(QUrl::fromLocalFile(info.absoluteFilePath()));
}
