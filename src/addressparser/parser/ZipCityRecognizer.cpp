/*
 * Searches the undefined lines for a ZIP and city, keeps the first hit, settles country and state,
 * and marks the lines it used. parse() calls matchLine() for each candidate, then
 * resolveCountryAndState(), and last checks the line after the final hit for a country name. The
 * public result carries the values from one stage to the next, and its city tells whether it is
 * already filled.
 */
#include "ZipCityRecognizer.h"

#include "CountryTable.h"
#include "PatternSource.h"
#include "ZipStateTables.h"
#include "util/JavaString.h"
#include "util/PreferenceStore.h"

namespace {

// The names are in lower case because parse() looks up lower-cased text in them. canonical holds
// UTF-8 and has to be read as such for "Österreich".
struct CountryNames {
    const char* code;
    const char* canonical;
    QStringList names;
};

const std::vector<CountryNames>& nameLists()
{
    static const std::vector<CountryNames> lists{
        {"DE", "Deutschland", {QStringLiteral("deutschland"), QStringLiteral("germany")}},
        {"CH", "Schweiz", {QStringLiteral("schweiz"), QStringLiteral("swiss")}},
        {"AT", "Österreich", {QStringLiteral("österreich"), QStringLiteral("oesterreich"), QStringLiteral("austria")}},
    };
    return lists;
}

const CountryNames* byCode(const QString& code)
{
    for (const CountryNames& c : nameLists()) {
        if (code == QLatin1String(c.code))
            return &c;
    }
    return nullptr;
}

/// The country a prefix before the ZIP stands for ("D", "CH", "A"), or null.
const CountryNames* byPrefix(const QString& prefix)
{
    const QString p = JavaString::toUpperCase(prefix);
    if (p == QLatin1String("DE") || p == QLatin1String("D"))
        return byCode(QStringLiteral("DE"));
    if (p == QLatin1String("CH"))
        return byCode(QStringLiteral("CH"));
    if (p == QLatin1String("A") || p == QLatin1String("AT"))
        return byCode(QStringLiteral("AT"));
    return nullptr;
}

QString nullIfEmpty(const QString& s)
{
    return s.isEmpty() ? QString() : s;
}

} // namespace

ZipCityRecognizer::ZipCityRecognizer(std::shared_ptr<ProgressMonitor> monitor) : ParserStep(std::move(monitor))
{
    // Built once, not for every parse's step.
    static const std::shared_ptr<const Regex> pattern =
        Regex::compileRule(PatternSource::text(QStringLiteral("zipCity")), Regex::IgnoreCase);
    // If the initialiser above throws, the static stays unset: the exception reaches whoever
    // builds the step, and the next step tries again.
    m_pattern = pattern;
}

bool ZipCityRecognizer::guessStateOn() const
{
    try {
        return getPreferenceStore()->getBoolean(QStringLiteral("parser.guess.state"));
    } catch (const std::exception&) {
        return true; // the setting's default
    }
}

bool ZipCityRecognizer::matchLine(const QString& text)
{
    const RegexMatch m = m_pattern->search(text, 0, this);
    if (!m.hasMatch())
        return false;
    const QString city = JavaString::trim(m.captured(QStringLiteral("CITY")));
    // A captured city such as "4. Stock" is refused, as it does not begin with a letter.
    if (city.isEmpty() || !city.at(0).isLetter())
        return false;
    const QString zip = JavaString::trim(m.captured(QStringLiteral("ZIP")));
    if (zip.isEmpty())
        return false;
    const QString ctry = nullIfEmpty(JavaString::trim(m.captured(QStringLiteral("CTRY"))));
    // A later matching line still returns true and gets marked, but it does not overwrite the
    // first hit.
    if (JavaString::trim(result.city).isEmpty()) {
        result.country = ctry;
        result.zip = zip;
        result.city = city;
    }
    return true;
}

bool ZipCityRecognizer::offerResult(const QString& city, const QString& zip, const QString& country)
{
    // Follows the same first-come rule as matchLine(): once a city is set, the offer is refused as
    // a whole.
    if (!JavaString::trim(result.city).isEmpty())
        return false;
    result.city = city;
    result.zip = zip;
    result.country = country;
    return true;
}

void ZipCityRecognizer::resolveCountryAndState(ZipCityResult& r)
{
    if (JavaString::trim(r.zip).isEmpty())
        return;
    QString known; // "DE", "CH", "AT" or null
    bool otherCountry = false;
    if (!JavaString::trim(r.country).isEmpty()) {
        // A prefix "A" becomes "Österreich" with the code "AT". A prefix not known here, such as
        // "F", is left as it is and only keeps the ZIP from being taken as German.
        if (const CountryNames* c = byPrefix(JavaString::trim(r.country))) {
            r.country = QString::fromUtf8(c->canonical);
            r.countryIso = QLatin1String(c->code);
            known = r.countryIso;
        } else {
            otherCountry = true;
        }
    }
    // The record's country counts only when the line gave none. It can rule Germany out, but it
    // never sets known, so it does not lead to a Swiss or Austrian state.
    if (!otherCountry && known.isNull() && !JavaString::trim(recordCountry).isEmpty()) {
        const QString code = CountryTable::getIsoCode(recordCountry);
        otherCountry = code != QLatin1String("DE");
    }
    const bool guess = guessStateOn();
    // Without any country, "80331" is tried as German because it has five characters, while "8010"
    // gets neither country nor state.
    if (known == QLatin1String("DE") || (known.isNull() && !otherCountry && r.zip.size() == 5)) {
        // Looked up even when guessing is switched off, because a state found for the ZIP is also
        // what makes the country "Deutschland".
        const QString state = ZipStateTables::guessState(QStringLiteral("DE"), r.zip);
        if (!state.isNull() && JavaString::trim(r.country).isEmpty()) {
            r.country = QStringLiteral("Deutschland");
            r.countryIso = QStringLiteral("DE");
        }
        if (guess)
            r.state = state;
    } else if (known == QLatin1String("CH")) {
        if (guess)
            r.state = ZipStateTables::guessState(QStringLiteral("CH"), r.zip);
    } else if (known == QLatin1String("AT")) {
        if (guess)
            r.state = ZipStateTables::guessState(QStringLiteral("AT"), r.zip);
    }
}

void ZipCityRecognizer::parse(TextLines& lines)
{
    std::vector<int> found;
    for (int i = 0; i < lines.size(); ++i) {
        ClassifiedLine* line = lines.getLine(i);
        if (line->isUndefined() && matchLine(line->getText()))
            found.push_back(i);
    }
    // Also needed when no line matched, since offerResult() may have filled the result beforehand.
    resolveCountryAndState(result);
    if (!found.empty()) {
        const int next = found.back() + 1;
        if (next < lines.size()) {
            const QString text = JavaString::trim(lines.getLine(next)->getText());
            if (!text.isEmpty()) {
                const QString lower = JavaString::toLowerCase(text);
                if (!result.countryIso.isNull()) {
                    const CountryNames* c = byCode(result.countryIso);
                    // With "DE" decided, a next line "GERMANY" is marked and replaces
                    // "Deutschland" as written, whereas "Austria" is left alone.
                    if (c && c->names.contains(lower)) {
                        result.country = text;
                        found.push_back(next);
                    }
                } else {
                    for (const CountryNames& c : nameLists()) {
                        if (c.names.contains(lower)) {
                            // Here the fixed name is stored, not the line's text: "Austria" gives
                            // "Österreich" and "AT". The state was settled earlier and is not
                            // looked up again.
                            result.country = QString::fromUtf8(c.canonical);
                            result.countryIso = QLatin1String(c.code);
                            break;
                        }
                    }
                    // A country the line or the record gave only takes the next
                    // line when that line names it; any other line is no country line.
                    if (!result.countryIso.isNull() ||
                        (!JavaString::trim(result.country).isEmpty() &&
                         JavaString::toLowerCase(JavaString::trim(result.country)) == lower))
                        found.push_back(next);
                }
            }
        }
    }
    // The ZIP lines and an accepted country line all get the same code.
    for (int index : found)
        lines.setCode(lines.getLine(index), ClassifiedLine::ZipCity);
}
