#pragma once

#include "ClassifiedLine.h"
#include "addressparser/model/ParserServices.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

/// The input as classified lines, in input order. The parser hands it to
/// every step, snapshots it (clone) before each stage and finally leaves it
/// in the record, which reads it through LineAnalysis.
class TextLines : public LineAnalysis {
public:
    TextLines() = default;
    /// Takes ownership of the lines.
    explicit TextLines(std::vector<std::unique_ptr<ClassifiedLine>> lines);
    ~TextLines() override = default;
    TextLines(const TextLines&) = delete;
    TextLines& operator=(const TextLines&) = delete;

    virtual ClassifiedLine* firstUndefinedLine() const;
    virtual std::vector<ClassifiedLine*> getUndefinedLines() const;
    virtual bool hasUndefinedLines() const;
    /// Each text trimmed; null texts and texts empty after trimming are dropped.
    virtual void setLines(const QStringList& texts);
    virtual void setCode(ClassifiedLine* line, int code);
    /// Throws IndexOutOfBoundsException outside 0..size-1.
    virtual ClassifiedLine* getLine(int index) const;
    virtual int size() const;

    /// Each line's text form followed by "\n".
    QString toString() const;
    /// The snapshot: copies of every line.
    std::shared_ptr<TextLines> clone() const;
    /// The same snapshot, written into `spare` where this caller holds the
    /// only reference to it (a snapshot of its own it no longer needs), so
    /// its lines are refilled instead of allocated; else a fresh clone.
    std::shared_ptr<TextLines> cloneReusing(std::shared_ptr<TextLines> spare) const;
    bool operator==(const TextLines& other) const;
    int hashCode() const;

    // LineAnalysis
    int lineCount() const override { return size(); }
    QString lineText(int index) const override;
    int lineCode(int index) const override;
    void setLineCode(int index, int code) override;

private:
    mutable int m_hashCache = -1;
    bool m_hasLines = false;
    std::vector<std::unique_ptr<ClassifiedLine>> m_lines;
};
