#include "EmailRecognizer.h"

#include "PatternSource.h"
#include "TopLevelDomainTable.h"
#include "util/AppLogger.h"
#include "util/ErrorLog.h"
#include "util/JavaString.h"
#include "util/StringUtil.h"

namespace {

// Header labels of a mail's recipients ("An:", "To:", "Cc:" …): the
// addresses behind them are whom the mail went to, not the contact's.
bool isRecipientLine(const QString& text)
{
    static const QStringList labels{
        QStringLiteral("an"),   QStringLiteral("to"),    QStringLiteral("cc"),   QStringLiteral("bcc"),
        QStringLiteral("kopie"), QStringLiteral("aan"),  QStringLiteral("à"),    QStringLiteral("a"),
        QStringLiteral("para"), QStringLiteral("til"),   QStringLiteral("till"), QStringLiteral("do"),
        QStringLiteral("kopia"), QStringLiteral("komu"), QStringLiteral("címzett"),
    };
    const QString line = JavaString::toLowerCase(JavaString::trim(text));
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    return labels.contains(JavaString::trim(line.left(colon)));
}

} // namespace

EmailRecognizer::EmailRecognizer(std::shared_ptr<ProgressMonitor> monitor) : ParserStep(std::move(monitor)) {}

bool EmailRecognizer::isProseLine(const QString& text)
{
    if (text.count(QLatin1Char(' ')) < 9)
        return false;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 10)
        return false;
    int lower = 0;
    for (const QString& word : words) {
        if (word.at(0).isLower())
            ++lower;
    }
    return lower >= 5;
}

std::shared_ptr<const Regex> EmailRecognizer::pattern()
{
    // Built once: the steps ask for it for every line.
    static const std::shared_ptr<const Regex> compiled = []() -> std::shared_ptr<const Regex> {
        static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("EmailRecognizer"));
        try {
            return PatternSource::compiled(QStringLiteral("email"));
        } catch (const std::exception& e) {
            LOG->errorWithCause(QStringLiteral("Cannot build the e-mail pattern"), e);
            return nullptr;
        }
    }();
    return compiled;
}

bool EmailRecognizer::mayHoldAddress(const QString& text)
{
    // every address the pattern takes has its "@"
    return text.contains(QLatin1Char('@'));
}

QString EmailRecognizer::firstAddressIn(const QString& text)
{
    const QString line = JavaString::trim(text);
    if (line.isEmpty())
        return QString();
    auto lines = std::make_shared<TextLines>();
    lines->setLines(QStringList{line});
    try {
        auto step = std::make_shared<EmailRecognizer>(nullptr);
        ParserStep::runWithTimeLimit(lines, step);
        // An abandoned worker may still be writing its results.
        if (!step->isCompleted())
            return QString();
        const QString address = JavaString::trim(step->firstEmail);
        return address.isEmpty() ? QString() : address;
    } catch (const std::exception& e) {
        ErrorLog::logException(e);
    }
    return QString();
}

void EmailRecognizer::parse(TextLines& lines)
{
    // Addresses in running text come last and count only when the text gives
    // no other: they name a colleague to write to, not the writer.
    QList<ClassifiedLine*> prose;
    for (int i = 0; i < lines.size(); ++i) {
        ClassifiedLine* line = lines.getLine(i);
        if (!line->isUndefined())
            continue;
        if (isProseLine(line->getText()))
            prose.append(line);
        else if (matchLine(line->getText()))
            lines.setCode(line, ClassifiedLine::Email);
    }
    const bool othersFound = !firstEmail.isNull();
    for (ClassifiedLine* line : prose) {
        if (othersFound ? hasAddress(line->getText()) : matchLine(line->getText()))
            lines.setCode(line, ClassifiedLine::Email);
    }
}

bool EmailRecognizer::hasAddress(const QString& text)
{
    if (shouldStop() || !mayHoldAddress(text))
        return false;
    const std::shared_ptr<const Regex> re = pattern();
    return re && !JavaString::trim(re->search(text, 0, this).captured(3)).isEmpty();
}

bool EmailRecognizer::matchLine(const QString& text)
{
    if (shouldStop() || !mayHoldAddress(text))
        return false;
    const std::shared_ptr<const Regex> re = pattern();
    if (!re)
        return false;
    const RegexMatch m = re->search(text, 0, this);
    if (!m.hasMatch())
        return false;
    const QString address = JavaString::trim(m.captured(3));
    if (address.isEmpty())
        return false;
    // The line holds an address, but not one of the contact's.
    if (isRecipientLine(text))
        return true;
    if (!acceptEmail(address, text))
        return false;
    // "E-mail: info@… – PEC: studio@pec.it": a further address on the line
    // fills the second field.
    const RegexMatch next = re->search(text, m.capturedEnd(), this);
    if (next.hasMatch() && !JavaString::trim(next.captured(3)).isEmpty())
        acceptEmail(JavaString::trim(next.captured(3)), text);
    return true;
}

bool EmailRecognizer::acceptEmail(const QString& candidate, const QString& text)
{
    if (text.isEmpty() || candidate.isEmpty())
        return false;
    const QString address = StringUtil::trimToLettersOrDigits(candidate);
    if (address.isEmpty())
        return false;
    // The same address written twice (signature and footer, "mailto:" and
    // plain) is one address: the repeat fills no second field, and like a
    // third address it leaves its line to the other steps (a web address
    // beside it).
    if (sameAddress(address, firstEmail) || sameAddress(address, secondEmail))
        return false;
    // A function mailbox of another domain beside the contact's address is
    // the shop's, hotel's or supplier's that sent or received the mail.
    if (!firstEmail.isNull() && isRoleMailbox(address) && domainOf(address) != domainOf(firstEmail))
        return true;
    if (firstEmail.isNull())
        firstEmail = address;
    else if (secondEmail.isNull())
        secondEmail = address;
    else
        return false;
    return true;
}

bool EmailRecognizer::sameAddress(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && JavaString::toLowerCase(a) == JavaString::toLowerCase(b);
}

bool EmailRecognizer::isRoleMailbox(const QString& address)
{
    static const QStringList roles{
        QStringLiteral("info"),      QStringLiteral("service"),   QStringLiteral("kundenservice"),
        QStringLiteral("support"),   QStringLiteral("hello"),     QStringLiteral("hallo"),
        QStringLiteral("office"),    QStringLiteral("kontakt"),   QStringLiteral("contact"),
        QStringLiteral("mail"),      QStringLiteral("sales"),     QStringLiteral("vertrieb"),
        QStringLiteral("orders"),    QStringLiteral("order"),     QStringLiteral("bestellung"),
        QStringLiteral("shop"),      QStringLiteral("noreply"),   QStringLiteral("no-reply"),
        QStringLiteral("reservations"), QStringLiteral("reservierung"), QStringLiteral("booking"),
        QStringLiteral("tickets"),   QStringLiteral("estimates"), QStringLiteral("quotes"),
        QStringLiteral("anfrage"),   QStringLiteral("customerservice"), QStringLiteral("kundendienst"),
    };
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    return at > 0 && roles.contains(JavaString::toLowerCase(address.left(at)));
}

QString EmailRecognizer::domainOf(const QString& address)
{
    const qsizetype at = address.lastIndexOf(QLatin1Char('@'));
    return at < 0 ? QString() : JavaString::toLowerCase(address.mid(at + 1));
}

QString EmailRecognizer::countryOfEmail(const QString& email)
{
    if (email.isEmpty())
        return QString();
    const qsizetype dot = email.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot == email.size() - 1)
        return QString();
    // Addresses are written in any case ("info@EXAMPLE.DE"); the table's
    // keys are lower case.
    return TopLevelDomainTable::getCountryCode(JavaString::toLowerCase(email.mid(dot + 1)));
}
