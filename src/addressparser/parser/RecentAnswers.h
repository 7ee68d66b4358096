#pragma once

#include <QHash>
#include <QString>

/// The answers a thread gave for recent texts, for questions whose answer
/// depends on the text alone (read-only tables, fixed patterns). The steps
/// of one parse, and the runs of one step, ask about the same lines and
/// words again; the memory is emptied when it grows past its bound.
template <typename Value> class RecentAnswers {
public:
    explicit RecentAnswers(qsizetype bound = 512) : m_bound(bound) {}

    const Value* find(const QString& text) const
    {
        const auto at = m_answers.constFind(text);
        return at == m_answers.constEnd() ? nullptr : &at.value();
    }
    /// The kept answer for the text, or the one `compute()` gives, kept.
    template <typename Compute> Value answer(const QString& text, Compute compute)
    {
        if (const Value* known = find(text))
            return *known;
        Value value = compute();
        add(text, value);
        return value;
    }
    void add(const QString& text, const Value& value)
    {
        if (m_answers.size() >= m_bound)
            m_answers.clear();
        m_answers.insert(text, value);
    }

private:
    QHash<QString, Value> m_answers;
    qsizetype m_bound;
};
