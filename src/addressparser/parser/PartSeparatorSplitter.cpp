#include "PartSeparatorSplitter.h"

#include "LevelMultiMap.h"
#include "util/JavaString.h"

QStringList PartSeparatorSplitter::splitPass(bool levelled, const QString& separator, const QStringList& lines)
{
    LevelMultiMap map(levelled);
    for (const QString& line : lines) {
        map.resetLevel();
        if (!line.contains(separator)) {
            map.add(line);
            continue;
        }
        QString rest = line;
        for (;;) {
            const qsizetype at = rest.indexOf(separator);
            const QString piece = JavaString::trim(rest.left(at));
            if (!piece.isEmpty())
                map.add(piece);
            rest = JavaString::trim(rest.mid(at + separator.size()));
            if (rest.isEmpty())
                break;
            if (!rest.contains(separator)) {
                map.add(rest);
                break;
            }
        }
    }
    return map.toArray();
}

QStringList PartSeparatorSplitter::split(const QStringList& lines)
{
    QStringList r = splitPass(true, QStringLiteral("   "), lines);
    r = splitPass(true, QStringLiteral("\t"), r);
    r = splitPass(false, QStringLiteral("*"), r);
    r = splitPass(false, QString(QChar(0x00B7)), r);
    r = splitPass(false, QString(QChar(0x2022)), r);
    return r;
}
