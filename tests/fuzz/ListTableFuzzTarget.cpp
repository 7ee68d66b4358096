// Fuzz target for the list tables: text the user pastes or loads, cut into
// lines and rows with each separator the tables use.
#include "InputFuzzTargets.h"

#include "addressparser/input/lists/ListTableText.h"

#include <QString>

void fuzzListTableOnce(const uint8_t* data, size_t size)
{
    static const char* const kSeparators[] = {"~#~", ",", ";", "\t", "; ", "|", ",;\t", ""};
    const uint8_t mode = size > 0 ? data[0] : 0;
    const QString separator = QString::fromLatin1(kSeparators[mode & 7]);
    const QString text = size > 1 ? QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)) : QString();
    bool cut = false;
    const QStringList lines = ListTableText::lines(text, ListTableText::CSV_TABLE_LIMIT, &cut);
    if (lines.size() > ListTableText::CSV_TABLE_LIMIT || (cut && lines.size() != ListTableText::CSV_TABLE_LIMIT))
        __builtin_trap();
    for (const QString& line : lines) {
        if (const auto row = ListTableText::tableRow(line, separator)) {
            // A row comes only from a line with fields, all kept for the parse.
            if (row->fullText.isEmpty())
                __builtin_trap();
        }
        if (const auto row = ListTableText::viewRow(line)) {
            if (!row->getText().isEmpty() && !row->getText().endsWith(QLatin1Char('\n')))
                __builtin_trap();
        }
    }
}

#ifndef KARVEX_FUZZ_REPLAY
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzListTableOnce(data, size);
    return 0;
}
#endif
