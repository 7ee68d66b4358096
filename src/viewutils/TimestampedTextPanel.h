#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>

class QPlainTextEdit;

/// A read-only log area whose lines begin with the time they were added
/// (the locale's short date and time).
class TimestampedTextPanel : public QWidget {
public:
    explicit TimestampedTextPanel(QWidget* parent);

    QString getText() const;
    /// Appends prefix + ": " + message + "\n".
    void append(const QString& prefix, const QString& message);
    void appendWithTime(const QString& message);
    void clear();

    QPlainTextEdit* getTextWidget() const { return m_text.data(); }

private:
    QPointer<QPlainTextEdit> m_text;
};
