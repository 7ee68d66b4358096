#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class AddressVO;

/// Pairs a record with the input lines behind it, so the lines can be kept and shown again.
class LineJoiner {
public:
    LineJoiner();
    ~LineJoiner();

    AddressVO& getRecord() { return *m_record; }
    const AddressVO& getRecord() const { return *m_record; }
    const QStringList& getLines() const { return m_lines; }
    bool hasLines() const { return m_hasLines; }
    /// Keeps the lines; the record's input text becomes them joined with
    /// "\n" (a null element adds only its separator).
    void setLines(const QStringList& lines);
    /// No lines: the record's input text becomes absent.
    void clearLines();
    QString getInputText() const;
    void setInputText(const QString& text);

private:
    std::unique_ptr<AddressVO> m_record;
    QStringList m_lines;
    bool m_hasLines = false;
};
