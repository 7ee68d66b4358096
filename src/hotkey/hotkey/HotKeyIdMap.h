#pragma once

#include "HotKeyApplication.h"

#include <QHash>
#include <mutex>
#include <optional>

/// The entries of one registration by hot-key id. Filled by the "HotKey"
/// thread and read by the library's callback thread, hence the lock.
class HotKeyIdMap {
public:
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.clear();
    }
    /// A later entry under the same id replaces the earlier one.
    void insert(qint64 id, const HotKeyApplication& entry)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries.insert(id, entry);
    }
    std::optional<HotKeyApplication> find(qint64 id) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_entries.constFind(id);
        if (it == m_entries.constEnd())
            return std::nullopt;
        return it.value();
    }
    int size() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(m_entries.size());
    }

private:
    mutable std::mutex m_mutex;
    QHash<qint64, HotKeyApplication> m_entries;
};
