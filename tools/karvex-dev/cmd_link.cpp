// karvex-dev link [--language de|en] [--set KEY=VALUE]... help PAGE | web PATH
//   | search STREET CITY STATE COUNTRY | route S C ST CO S C ST CO
// Prints the address the program would hand to the browser for a help page,
// a page of the web site, or a map search or route ("-" is an absent
// address part), exactly as it is launched (".htm" ending as ".ht%6D").
// Without --language the system's locale decides, as in the program. A site
// not given with --set is the folder of pages beside the program, as the
// program has it by default; the tool does not read the user's settings.
#include "DevCommand.h"

#include "addressparser/HelpBrowser.h"
#include "addressparser/LinkSettings.h"
#include "addressparser/MapLinkBuilder.h"
#include "addressparser/WebPageLinks.h"
#include "platform/WebPageFetcher.h"
#include "util/PreferenceStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {

const char* const kUsage = "[--language de|en] [--set KEY=VALUE]... help PAGE | web PATH | "
                           "search STREET CITY STATE COUNTRY | route STREET CITY STATE COUNTRY STREET CITY STATE COUNTRY";

QString part(const QString& arg)
{
    return arg == QLatin1String("-") ? QString() : arg;
}

// The folder of the program itself: beside this tool when both are
// installed together, else where the build puts it, else on the PATH. Empty
// when none is found.
QString programFolder()
{
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {here.filePath(QStringLiteral("karvex")),
                                     here.filePath(QStringLiteral("../../src/addressparser/karvex")),
                                     QStandardPaths::findExecutable(QStringLiteral("karvex"))}) {
        const QFileInfo program(candidate);
        if (!candidate.isEmpty() && program.isFile() && program.isExecutable())
            return program.canonicalPath();
    }
    return QString();
}

// The sites the user left unset become the program's own pages, as the
// program fills them in: the folder of pages beside its binary.
void defaultSitesToProgramPages(PreferenceStore& store, QTextStream& err)
{
    QString folder = programFolder();
    if (folder.isEmpty()) {
        err << "link: the program karvex was not found; its pages are taken as beside karvex-dev\n";
        folder = QCoreApplication::applicationDirPath();
    }
    const QString pages = QUrl::fromLocalFile(QDir(folder).filePath(LinkSettings::PAGES_FOLDER)).toString(QUrl::FullyEncoded);
    for (const QString& key : {LinkSettings::HELP_SITE_KEY, LinkSettings::WEB_SITE_KEY}) {
        if (LinkSettings::storedOr(store, key, QString()).isEmpty())
            store.setValue(key, pages);
    }
}

int usage(QTextStream& err)
{
    err << "usage: karvex-dev link " << kUsage << "\n";
    return 2;
}

} // namespace

static int runLink(const QStringList& args, QTextStream& out, QTextStream& err)
{
    PreferenceStore store;
    QStringList rest;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--language") && i + 1 < args.size()) {
            const QString language = args.at(++i);
            if (language != QLatin1String("de") && language != QLatin1String("en")) {
                err << "link: unknown language " << language << " (de or en)\n";
                return 2;
            }
            store.setValue(QStringLiteral("language"), language);
        } else if (a == QLatin1String("--set") && i + 1 < args.size()) {
            const QString pair = args.at(++i);
            const qsizetype at = pair.indexOf(QLatin1Char('='));
            if (at <= 0)
                return usage(err);
            store.setValue(pair.left(at), pair.mid(at + 1));
        } else {
            rest.append(a);
        }
    }
    if (rest.isEmpty())
        return usage(err);
    const QString kind = rest.takeFirst();
    if (kind == QLatin1String("help") || kind == QLatin1String("web"))
        defaultSitesToProgramPages(store, err);
    QString address;
    if (kind == QLatin1String("help") && rest.size() == 1)
        address = HelpBrowser::helpAddress(store, rest[0]);
    else if (kind == QLatin1String("web") && rest.size() == 1)
        address = WebPageLinks::pageAddress(store, rest[0]);
    else if (kind == QLatin1String("search") && rest.size() == 4)
        address = MapLinkBuilder::searchLink(store, part(rest[0]), part(rest[1]), part(rest[2]), part(rest[3]));
    else if (kind == QLatin1String("route") && rest.size() == 8)
        address = MapLinkBuilder::routeLink(store, part(rest[0]), part(rest[1]), part(rest[2]), part(rest[3]),
                                            part(rest[4]), part(rest[5]), part(rest[6]), part(rest[7]));
    else
        return usage(err);
    out << WebPageFetcher::launchForm(address) << "\n";
    return 0;
}

KARVEX_DEV_COMMAND(link, "link", kUsage, runLink)
