#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

/// Pieces stored by level and read back level by level, so the columns of
/// a pasted table come out one after the other.
class LevelMultiMap {
public:
    explicit LevelMultiMap(bool advanceAfterAdd) : m_advanceAfterAdd(advanceAfterAdd) {}

    void resetLevel() { m_level = 0; }
    QStringList toArray() const;
    void add(const QString& text);
    void nextLevel();
    void putAtCurrentLevel(const QString& text);

private:
    bool m_advanceAfterAdd;
    QHash<int, QStringList> m_levels;
    int m_level = 0;
    int m_maxLevel = 0;
};
