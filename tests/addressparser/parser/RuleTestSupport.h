#pragma once

#include "addressparser/parser/AddressRule.h"
#include "addressparser/parser/ParserServiceProviders.h"
#include "addressparser/parser/TextLines.h"
#include "util/HiddenTextDecoder.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include <QStringList>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace ruletest {

/// The stored form of a rule document: each line enciphered, CR LF between.
inline QString stored(const QStringList& plainLines)
{
    QStringList out;
    for (const QString& line : plainLines)
        out.append(HiddenTextDecoder::encode(line));
    return out.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

inline std::shared_ptr<const AddressRule> rule(const QString& pattern, const QString& iso = QStringLiteral("DE"),
                                               bool force = false, const QString& nr = QStringLiteral("1"))
{
    return std::make_shared<const AddressRule>(nr, iso, QStringLiteral(""),
                                               Regex::compileRule(pattern, Regex::IgnoreCase | Regex::MultiLine),
                                               force);
}

inline std::shared_ptr<TextLines> lines(const QStringList& texts, const QList<int>& codes = {})
{
    auto l = std::make_shared<TextLines>();
    l->setLines(texts);
    for (int i = 0; i < codes.size() && i < l->size(); ++i)
        l->setCode(l->getLine(i), codes[i]);
    return l;
}

inline QList<int> codes(const TextLines& l)
{
    QList<int> out;
    for (int i = 0; i < l.size(); ++i)
        out.append(l.getLine(i)->getCode());
    return out;
}

/// A program store with the parser's settings as a test needs them.
inline std::shared_ptr<PreferenceStore> installStore(bool guessState = true)
{
    ParserServiceProviders::install();
    auto store = std::make_shared<PreferenceStore>();
    store->setValue(QStringLiteral("parser.guess.state"), guessState);
    store->setValue(QStringLiteral("language"), QStringLiteral("de"));
    PreferenceStoreFile::setPreferenceStoreForTesting(store);
    return store;
}

} // namespace ruletest
