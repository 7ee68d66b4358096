#pragma once

#include "util/KvException.h"

#include <QHash>
#include <QList>
#include <QString>

/// A hash map that remembers the order in which its keys were first put and
/// gives access by position. Putting an existing key replaces its value in
/// place; the key keeps its position.
template <typename K, typename V>
class OrderedMap {
public:
    bool contains(const K& key) const { return m_values.contains(key); }
    bool isEmpty() const { return m_keys.isEmpty(); }
    qsizetype size() const { return m_keys.size(); }

    void put(const K& key, const V& value)
    {
        auto it = m_values.find(key);
        if (it == m_values.end()) {
            m_keys.append(key);
            m_values.insert(key, value);
        } else {
            *it = value;
        }
    }

    /// The value of key, created default-constructed at the end when missing.
    V& valueRef(const K& key)
    {
        auto it = m_values.find(key);
        if (it == m_values.end()) {
            m_keys.append(key);
            it = m_values.insert(key, V());
        }
        return *it;
    }

    const V* find(const K& key) const
    {
        auto it = m_values.constFind(key);
        return it == m_values.constEnd() ? nullptr : &*it;
    }

    const K& keyAt(qsizetype index) const
    {
        checkIndex(index);
        return m_keys.at(index);
    }

    const V& valueAt(qsizetype index) const { return *m_values.constFind(keyAt(index)); }

    const QList<K>& keys() const { return m_keys; }

    void clear()
    {
        m_keys.clear();
        m_values.clear();
    }

    bool operator==(const OrderedMap& other) const { return m_keys == other.m_keys && m_values == other.m_values; }

private:
    void checkIndex(qsizetype index) const
    {
        if (index < 0)
            throw IndexOutOfBoundsException(QString::number(index) + QStringLiteral(" < 0"));
        if (index >= m_keys.size())
            throw IndexOutOfBoundsException(QString::number(index) + QStringLiteral(" >= ") + QString::number(m_keys.size()));
    }

    QList<K> m_keys;
    QHash<K, V> m_values;
};
