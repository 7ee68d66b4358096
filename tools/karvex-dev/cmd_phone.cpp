#include "DevCommand.h"

#include "addressparser/parser/PhoneRecognizer.h"

namespace {

QString orDash(const QString& s)
{
    return s.isNull() ? QStringLiteral("-") : s;
}

// phone split NUMBER: the parts the phone splitter finds, one per line.
int runPhone(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() < 2 || args.first() != QLatin1String("split")) {
        err << "usage: karvex-dev phone split NUMBER\n";
        return 2;
    }
    const QString text = args.mid(1).join(QLatin1Char(' '));
    const PhoneNumber number = PhoneRecognizer::splitPhoneNumber(text);
    out << "split: " << (number.isSplit() ? "yes" : "no") << "\n";
    out << "country code: " << orDash(number.countryCode()) << "\n";
    out << "area code: " << orDash(number.areaCode()) << "\n";
    out << "number: " << orDash(number.isSplit() ? number.subscriberNumber() : number.rawText()) << "\n";
    return 0;
}

} // namespace

KARVEX_DEV_COMMAND(phone, "phone", "split NUMBER  (country code, area code and number of a phone text)", runPhone)
