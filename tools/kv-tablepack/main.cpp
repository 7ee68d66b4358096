// kv-tablepack INPUT OUTPUT
//   INPUT   a properties table (ISO-8859-1 with \uXXXX escapes), read the way
//           the program reads its tables
//   OUTPUT  the same entries sorted by key in the packed form, kept as a
//           reference table keeps them (key and value trimmed, an entry
//           with an empty one left out)
// kv-tablepack --countries INPUT OUTPUT
//   INPUT   the ISO country-name table (iso_3166.properties)
//   OUTPUT  the program's whole country-name table, made from INPUT and the
//           locale data as the program would make it, in the packed form
// Exits with 1 when the input cannot be read or parsed.
#include "addressparser/parser/CountryTable.h"
#include "addressparser/parser/PackedTable.h"
#include "addressparser/parser/ReferenceProperties.h"
#include "util/AppLogger.h"
#include "util/PropertiesReader.h"

#include <QFile>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    AppLogger::setLogFilePath(QString());
    AppLogger::setConsoleEnabled(false);
    const bool countries = argc == 4 && std::strcmp(argv[1], "--countries") == 0;
    if (argc != 3 && !countries) {
        std::fprintf(stderr, "usage: kv-tablepack [--countries] INPUT OUTPUT\n");
        return 2;
    }
    const char* input = argv[argc - 2];
    const char* output = argv[argc - 1];
    QFile in(QString::fromLocal8Bit(input));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kv-tablepack: cannot read %s\n", input);
        return 1;
    }
    QByteArray packed;
    try {
        const QHash<QString, QString> entries = PropertiesReader::load(in.readAll());
        ReferenceProperties table;
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
            table.put(it.key(), it.value());
        packed = PackedTable::pack(countries ? CountryTable::build(table.toHash()) : table.toHash());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kv-tablepack: %s: %s\n", input, e.what());
        return 1;
    }
    QFile out(QString::fromLocal8Bit(output));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(packed) != packed.size() || !out.flush()) {
        std::fprintf(stderr, "kv-tablepack: cannot write %s\n", output);
        return 1;
    }
    return 0;
}
