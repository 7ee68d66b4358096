#include "ArrayStringUtil.h"

namespace {
QStringList textsOf(const QList<StringPair>& items, QString (StringPair::*text)() const)
{
    QStringList out;
    out.reserve(items.size());
    for (const StringPair& item : items)
        out.append((item.*text)());
    return out;
}
} // namespace

QStringList ArrayStringUtil::firstTexts(const QList<StringPair>& items)
{
    return textsOf(items, &StringPair::getFirst);
}

QStringList ArrayStringUtil::secondTexts(const QList<StringPair>& items)
{
    return textsOf(items, &StringPair::getSecond);
}

QString ArrayStringUtil::joinFirstTexts(const QList<StringPair>& items, const QString& separator)
{
    QString out("");
    bool first = true;
    for (const StringPair& item : items) {
        const QString text = item.getFirst();
        if (text.isNull())
            continue;
        if (!first && !separator.isNull())
            out += separator;
        out += text;
        first = false;
    }
    return out;
}
