/*
 * Keeps a list of lines next to a record and mirrors them into that record's input text.
 */
#include "LineJoiner.h"

#include "AddressVO.h"

LineJoiner::LineJoiner() : m_record(std::make_unique<AddressVO>()) {}

LineJoiner::~LineJoiner() = default;

void LineJoiner::setLines(const QStringList& lines)
{
    m_lines = lines;
    m_hasLines = true;
    // Starts non-null, so an empty list gives "" while clearLines gives null.
    QString text = QStringLiteral("");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        text += lines.at(i);
    }
    m_record->setInputText(text);
}

void LineJoiner::clearLines()
{
    m_lines.clear();
    m_hasLines = false;
    m_record->setInputText(QString());
}

QString LineJoiner::getInputText() const
{
    return m_record->getInputText();
}

// Changes the record's text only; the stored lines stay as they were.
void LineJoiner::setInputText(const QString& text)
{
    m_record->setInputText(text);
}
