// kv-tablepack INPUT OUTPUT
//   INPUT   a properties table (ISO-8859-1 with \uXXXX escapes), read the way
//           the program reads its tables
//   OUTPUT  the same entries sorted by key in the packed form, kept as a
//           reference table keeps them (key and value trimmed, an entry
//           with an empty one left out)
// Exits with 1 when the input cannot be read or parsed.
#include "addressparser/parser/PackedTable.h"
#include "addressparser/parser/ReferenceProperties.h"
#include "util/AppLogger.h"
#include "util/PropertiesReader.h"

#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    AppLogger::setLogFilePath(QString());
    AppLogger::setConsoleEnabled(false);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kv-tablepack INPUT OUTPUT\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kv-tablepack: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray packed;
    try {
        const QHash<QString, QString> entries = PropertiesReader::load(in.readAll());
        ReferenceProperties table;
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
            table.put(it.key(), it.value());
        packed = PackedTable::pack(table.toHash());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kv-tablepack: %s: %s\n", argv[1], e.what());
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(packed) != packed.size() || !out.flush()) {
        std::fprintf(stderr, "kv-tablepack: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
