/*
 * Owns the classified lines and lends out plain pointers to them, through which steps read texts
 * and set codes. setLines() replaces the whole content, while clone() and cloneReusing() make
 * independent copies whose codes can change without touching the source. Access by pointer or
 * getLine() is strict about the index; the LineAnalysis methods at the end tolerate a bad one.
 */
#include "TextLines.h"

#include "util/JavaString.h"
#include "util/KvException.h"

#include <typeinfo>

// Even an empty vector counts as lines having been set, which keeps the list unequal to a
// default-constructed one.
TextLines::TextLines(std::vector<std::unique_ptr<ClassifiedLine>> lines)
    : m_hasLines(true), m_lines(std::move(lines))
{
}

ClassifiedLine* TextLines::firstUndefinedLine() const
{
    for (const auto& line : m_lines)
        if (line->getCode() == ClassifiedLine::Undefined)
            return line.get();
    return nullptr;
}

// The pointers stay owned by this list and must not be deleted or kept past the next setLines().
std::vector<ClassifiedLine*> TextLines::getUndefinedLines() const
{
    std::vector<ClassifiedLine*> result;
    for (const auto& line : m_lines)
        if (line->getCode() == ClassifiedLine::Undefined)
            result.push_back(line.get());
    return result;
}

bool TextLines::hasUndefinedLines() const
{
    return firstUndefinedLine() != nullptr;
}

void TextLines::setLines(const QStringList& texts)
{
    std::vector<std::unique_ptr<ClassifiedLine>> lines;
    for (const QString& text : texts) {
        if (text.isNull())
            continue;
        const QString trimmed = JavaString::trim(text);
        if (trimmed.isEmpty())
            continue;
        lines.push_back(std::make_unique<ClassifiedLine>(trimmed));
    }
    // The old lines are destroyed here, so pointers obtained earlier become invalid.
    m_lines = std::move(lines);
    m_hasLines = true;
    m_hashCache = -1;
}

void TextLines::setCode(ClassifiedLine* line, int code)
{
    if (line)
        line->setCode(code);
}

ClassifiedLine* TextLines::getLine(int index) const
{
    if (index < 0 || size_t(index) >= m_lines.size())
        throw IndexOutOfBoundsException(QStringLiteral("Index: %1, Size: %2").arg(index).arg(m_lines.size()));
    return m_lines[size_t(index)].get();
}

int TextLines::size() const
{
    return int(m_lines.size());
}

QString TextLines::toString() const
{
    QString out;
    for (const auto& line : m_lines)
        out += line->toString() + QLatin1Char('\n');
    return out;
}

std::shared_ptr<TextLines> TextLines::clone() const
{
    // The copy starts without a cached hash and works out its own.
    auto copy = std::make_shared<TextLines>();
    copy->m_hasLines = m_hasLines;
    copy->m_lines.reserve(m_lines.size());
    for (const auto& line : m_lines)
        copy->m_lines.emplace_back(line->clone());
    return copy;
}

// The caller has to move its pointer in: a reference it keeps makes the use count 2, and a fresh
// clone is returned instead. The exact type checks keep objects of derived classes from being
// refilled as if they were plain ones.
std::shared_ptr<TextLines> TextLines::cloneReusing(std::shared_ptr<TextLines> spare) const
{
    // Only a plain list of plain lines, as clone() makes them, is refilled.
    if (!spare || spare.use_count() != 1 || spare.get() == this || typeid(*spare) != typeid(TextLines))
        return clone();
    for (const auto& line : spare->m_lines) {
        if (!line || typeid(*line) != typeid(ClassifiedLine))
            return clone();
    }
    spare->m_hashCache = -1;
    spare->m_hasLines = m_hasLines;
    // With 5 spare lines for 3 source lines, two are dropped and three refilled; with 2 spare
    // lines, two are refilled and the third is cloned.
    if (spare->m_lines.size() > m_lines.size())
        spare->m_lines.resize(m_lines.size());
    spare->m_lines.reserve(m_lines.size());
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (i < spare->m_lines.size())
            spare->m_lines[i]->copyFrom(*m_lines[i]);
        else
            spare->m_lines.emplace_back(m_lines[i]->clone());
    }
    return spare;
}

bool TextLines::operator==(const TextLines& other) const
{
    if (this == &other)
        return true;
    if (m_hasLines != other.m_hasLines || m_lines.size() != other.m_lines.size())
        return false;
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (!(*m_lines[i] == *other.m_lines[i]))
            return false;
    return true;
}

int TextLines::hashCode() const
{
    if (m_hashCache == -1) {
        // Unsigned arithmetic lets the hash wrap on overflow. An empty list gives 17, one line
        // with hash 5 gives 17 * 37 + 5 = 634.
        quint32 h = 17;
        for (const auto& line : m_lines)
            h = h * 37u + quint32(line->hashCode());
        m_hashCache = int(h);
    }
    return m_hashCache;
}

QString TextLines::lineText(int index) const
{
    return index >= 0 && index < size() ? m_lines[size_t(index)]->getText() : QString();
}

int TextLines::lineCode(int index) const
{
    // An index out of range reads as Undefined here, where getLine() would throw.
    return index >= 0 && index < size() ? m_lines[size_t(index)]->getCode() : ClassifiedLine::Undefined;
}

void TextLines::setLineCode(int index, int code)
{
    if (index >= 0 && index < size())
        m_lines[size_t(index)]->setCode(code);
}
