/*
 * Splits copied or loaded list text into lines and the lines into rows. lines() limits how many
 * there are, then tableRow() or viewRow() turns a single line into a row, and both return no row
 * when the line yields no fields. Blank values become null through trimToNone(), which viewRow()
 * relies on to leave them out of its text.
 */
#include "ListTableText.h"

#include "util/JavaString.h"
#include "util/StringUtil.h"

namespace ListTableText {

QString trimToNone(const QString& text)
{
    const QString trimmed = JavaString::trim(text);
    return trimmed.isEmpty() ? QString() : trimmed;
}

QStringList lines(const QString& text, int limit, bool* cut)
{
    QStringList all = StringUtil::splitAtAnyChar(text, QStringLiteral("\n"));
    // With a limit of 50, 51 lines set the flag and lose the last one, while exactly 50 pass whole
    // and clear it.
    const bool tooMany = all.size() > limit;
    if (cut)
        *cut = tooMany;
    if (tooMany)
        all = all.mid(0, limit);
    return all;
}

std::optional<KlickTelRow> tableRow(const QString& line, const QString& separatorChars, QObject* page)
{
    const QStringList fields = StringUtil::splitAtAnyChar(line, separatorChars);
    if (fields.isEmpty())
        return std::nullopt;
    KlickTelRow row;
    QString* columns[] = {&row.column1, &row.column2, &row.column3, &row.column4};
    // Stops at four columns or at the last field, whichever comes first: two fields fill columns 1
    // and 2 and leave 3 and 4 null. Fields past the fourth are still in fullText.
    for (int i = 0; i < 4 && i < fields.size(); ++i)
        *columns[i] = JavaString::trim(fields.at(i));
    row.fullText = fields.join(QStringLiteral("\r\n"));
    row.page = page;
    return row;
}

std::optional<KlickTelViewRow> viewRow(const QString& line)
{
    const QStringList fields = StringUtil::splitAtAnyChar(line, QStringLiteral(","));
    if (fields.isEmpty())
        return std::nullopt;
    KlickTelViewRow row;
    // The number of fields decides their meaning: with three, the street is the one missing, so
    // the second field is the city.
    if (fields.size() == 4) {
        row.setName(fields[0]);
        row.setStreet(fields[1]);
        row.setCity(fields[2]);
        row.setPhone(fields[3]);
    } else if (fields.size() == 3) {
        row.setName(fields[0]);
        row.setCity(fields[1]);
        row.setPhone(fields[2]);
    } else {
        // Any other count cannot be assigned, so all fields go into the name, one per line: "A,B"
        // becomes a name of two lines.
        row.setName(fields.join(QLatin1Char('\n')));
    }
    QString text = QStringLiteral("");
    // The values are read back through the getters, so the text has them trimmed and with the
    // city's dots replaced. Missing ones leave no blank line.
    for (const QString& value : {row.getName(), row.getStreet(), row.getCity(), row.getPhone()}) {
        if (!value.isNull())
            text += value + QLatin1Char('\n');
    }
    row.setText(text);
    return row;
}

} // namespace ListTableText
