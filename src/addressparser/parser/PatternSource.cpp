#include "PatternSource.h"

#include "util/JavaString.h"
#include "util/KvException.h"

#include <QFile>

QString PatternSource::join(const QString& source)
{
    QString out;
    for (const QString& line : source.split(QLatin1Char('\n'))) {
        const QString t = JavaString::trim(line);
        if (t.isEmpty() || t.startsWith(QLatin1Char('#')))
            continue;
        out += t;
    }
    return out;
}

QString PatternSource::text(const QString& name)
{
    QFile file(QStringLiteral(":/orv2/addressparser/parser/patterns/") + name + QStringLiteral(".pattern"));
    if (!file.open(QIODevice::ReadOnly))
        throw IllegalStateException(QStringLiteral("Missing pattern ") + name);
    return join(QString::fromUtf8(file.readAll()));
}

std::shared_ptr<const Regex> PatternSource::compiled(const QString& name, unsigned flags)
{
    return Regex::compile(text(name), flags, Regex::Syntax::Perl);
}
