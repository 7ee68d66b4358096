#include "viewutils/TimestampedTextPanel.h"

#include "viewutils/UiClock.h"

#include <QLocale>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

TimestampedTextPanel::TimestampedTextPanel(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* text = new QPlainTextEdit(this);
    text->setReadOnly(true);
    layout->addWidget(text);
    m_text = text;
}

QString TimestampedTextPanel::getText() const
{
    return m_text->toPlainText();
}

void TimestampedTextPanel::append(const QString& prefix, const QString& message)
{
    QTextCursor cursor(m_text->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(prefix + QStringLiteral(": ") + message + QLatin1Char('\n'));
}

void TimestampedTextPanel::appendWithTime(const QString& message)
{
    append(QLocale().toString(UiClock::now(), QLocale::ShortFormat), message);
}

void TimestampedTextPanel::clear()
{
    m_text->setPlainText(QStringLiteral(""));
}
