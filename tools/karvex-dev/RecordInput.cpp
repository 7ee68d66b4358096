/*
 * Splits text lines into field name and value, passes good pairs on at once and goes on after a
 * bad line, so one run reports all of them.
 */
#include "RecordInput.h"

#include "addressparser/model/AddressVO.h"
#include "util/JavaString.h"

int readRecordLines(QTextStream& in, const QString& command, QTextStream& err,
                    const std::function<void(const QString& key, const QString& value)>& store)
{
    in.setEncoding(QStringConverter::Utf8);
    int lineNo = 0;
    int bad = 0;
    while (!in.atEnd()) {
        QString line = in.readLine();
        ++lineNo;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Only a "#" in the first column marks a comment; an indented one is read as a key.
        if (JavaString::trim(line).isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The first "=" separates, so "KEY=a=b" has the value "a=b".
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? JavaString::trim(line) : JavaString::trim(line.left(eq));
        if (eq < 0 || !AddressVO::isFieldId(key)) {
            err << command << ": line " << lineNo << ": not a field of the record: " << key << "\n";
            ++bad;
            continue;
        }
        store(key, line.mid(eq + 1));
    }
    return bad;
}
