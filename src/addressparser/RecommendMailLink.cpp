/*
 * Builds the subject and text of a mail in German or English and passes both to the mail program.
 * The language comes from the preference store and is decided once in open, so subject and text
 * cannot differ in it. The text functions depend on their arguments alone and can be called
 * without a store.
 */
#include "RecommendMailLink.h"

#include "LanguageSettings.h"
#include "LinkSettings.h"
#include "platform/MailtoLauncher.h"
#include "util/AppLogger.h"
#include "util/KvException.h"

QString RecommendMailLink::subject(bool german)
{
    return german ? QStringLiteral("Karvelo: Adressen aus jedem Text in einem Schritt erfassen")
                  : QStringLiteral("Karvelo: capture addresses from any text in one step");
}

QString RecommendMailLink::body(bool german, const QString& webSite)
{
    QStringList lines;
    if (german) {
        // The empty strings turn into blank lines when joined: the greeting is followed by two
        // line breaks.
        lines << QStringLiteral("Hallo,") << QString()
              << QStringLiteral("ich verwende Karvelo: Es liest eine markierte Adresse aus einer E-Mail-Signatur, "
                                "einer Web-Seite oder einem Dokument, zerlegt sie in Name, Firma, Anschrift, "
                                "Telefon und E-Mail und zeigt sie zur Korrektur an.")
              << QStringLiteral("Den fertigen Kontakt gibt es als vCard oder direkt an Outlook weiter.");
        // Matches https as well, but only in lower case; an empty address or a path such as
        // /help/index.html adds neither the blank line nor the link.
        if (webSite.startsWith(QLatin1String("http")))
            lines << QString() << QStringLiteral("Herunterladen: ") + webSite;
    } else {
        lines << QStringLiteral("Hello,") << QString()
              << QStringLiteral("I use Karvelo: it reads an address marked in an e-mail signature, a web page or a "
                                "document, splits it into name, company, postal address, phone and e-mail and "
                                "shows it for correction.")
              << QStringLiteral("It hands the finished contact on as a vCard or straight to Outlook.");
        if (webSite.startsWith(QLatin1String("http")))
            lines << QString() << QStringLiteral("Download: ") + webSite;
    }
    return lines.join(QLatin1Char('\n'));
}

void RecommendMailLink::open(const PreferenceStore& store)
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("RecommendMailLink"));
    const bool german = LanguageSettings::isGerman(LanguageSettings::getLocale(store));
    try {
        // Only an IOException ends in the log; any other exception reaches the caller.
        MailtoLauncher::compose(subject(german), body(german, LinkSettings::webSite(store)));
    } catch (const IOException& failure) {
        LOG->warn(QStringLiteral("Cannot open the mail program: ") + failure.message());
    }
}
