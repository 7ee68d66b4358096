#include "OrderSectionFilter.h"

#include "Deadline.h"
#include "PatternSource.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"
#include "util/Regex.h"

#include <vector>

namespace {

enum class Kind { None, Billing, Delivery };

struct Section {
    Kind kind = Kind::None;
    qsizetype first = 0; // the heading line
    qsizetype last = 0;  // inclusive
    bool ownContent = false;
};

const Regex& headingPattern()
{
    static const std::shared_ptr<const Regex> pattern =
        Regex::compileRule(PatternSource::text(QStringLiteral("orderSection")), Regex::IgnoreCase);
    return *pattern;
}

const Regex& samePattern()
{
    static const std::shared_ptr<const Regex> pattern =
        Regex::compileRule(PatternSource::text(QStringLiteral("orderSectionSame")), Regex::IgnoreCase);
    return *pattern;
}

// "Fragen zur Bestellung: tickets@…": the shop's service, not the customer.
const Regex& serviceLinePattern()
{
    static const std::shared_ptr<const Regex> pattern =
        Regex::compileRule(PatternSource::text(QStringLiteral("orderServiceLine")), Regex::IgnoreCase);
    return *pattern;
}

bool refersToOther(const QString& text)
{
    const Deadline deadline(2);
    return samePattern().search(text, 0, &deadline).hasMatch();
}

} // namespace

QStringList OrderSectionFilter::dropDeliverySection(const QStringList& lines)
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("OrderSectionFilter"));
    try {
        std::vector<Section> sections;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString& line = lines.at(i);
            if (line.isEmpty() || line.size() > 200)
                continue;
            const Deadline deadline(2);
            const RegexMatch m = headingPattern().search(line, 0, &deadline);
            if (!m.hasMatch())
                continue;
            Section s;
            s.kind = m.hasCaptured(QStringLiteral("BILL")) ? Kind::Billing : Kind::Delivery;
            s.first = s.last = i;
            const QString rest = JavaString::trim(line.mid(m.capturedEnd()));
            if (!rest.isEmpty()) {
                s.ownContent = !refersToOther(rest);
            } else {
                // The heading alone: its lines follow up to a blank line or
                // the next heading.
                qsizetype j = i + 1;
                while (j < lines.size() && !lines.at(j).isEmpty() &&
                       !headingPattern().search(lines.at(j)).hasMatch())
                    ++j;
                s.last = j - 1;
                s.ownContent = s.last > i && !refersToOther(lines.at(i + 1));
            }
            sections.push_back(s);
        }
        bool billing = false, delivery = false;
        for (const Section& s : sections) {
            billing = billing || (s.kind == Kind::Billing && s.ownContent);
            delivery = delivery || (s.kind == Kind::Delivery && s.ownContent);
        }
        if (!billing)
            return lines;
        std::vector<bool> drop(lines.size(), false);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const Deadline deadline(2);
            drop[i] = !lines.at(i).isEmpty() && lines.at(i).size() <= 200 &&
                      serviceLinePattern().search(lines.at(i), 0, &deadline).hasMatch();
        }
        // A delivery section that opens with a line of the billing section
        // goes to the same receiver ("Emily Tran" twice, the firm above its
        // post box and again above its street): it is the ordering party's
        // too and stays.
        QStringList billingLines;
        for (const Section& s : sections)
            if (s.kind == Kind::Billing)
                billingLines += lines.mid(s.first + 1, s.last - s.first);
        for (const Section& s : sections) {
            // "Name: Ole Hartmann" above, "Ole Hartmann" below: a label may
            // stand before the receiver in one of the sections.
            bool sameReceiver = false;
            if (s.last > s.first) {
                const QString head = lines.at(s.first + 1);
                for (const QString& line : billingLines)
                    sameReceiver = sameReceiver || line.compare(head, Qt::CaseInsensitive) == 0 ||
                                   line.endsWith(QStringLiteral(": ") + head, Qt::CaseInsensitive);
            }
            if (!delivery || s.kind != Kind::Delivery || sameReceiver)
                continue;
            for (qsizetype k = s.first; k <= s.last; ++k)
                drop[k] = true;
        }
        QStringList out;
        out.reserve(lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (!drop[i])
                out += lines.at(i);
        return out;
    } catch (const std::exception& e) {
        LOG->errorWithCause(QStringLiteral("Cannot read the sections of an order text"), e);
        return lines;
    }
}
