/*
 * Collects texts row by row and returns them column by column: a, b, resetLevel, c, d with
 * advanceAfterAdd comes back as a, c, b, d.
 */
#include "LevelMultiMap.h"

QStringList LevelMultiMap::toArray() const
{
    QStringList r;
    for (int l = 0; l <= m_maxLevel; ++l) {
        const auto it = m_levels.constFind(l);
        if (it != m_levels.constEnd())
            r << *it;
    }
    return r;
}

void LevelMultiMap::add(const QString& text)
{
    putAtCurrentLevel(text);
    if (m_advanceAfterAdd)
        nextLevel();
}

void LevelMultiMap::nextLevel()
{
    ++m_level;
    // resetLevel leaves the maximum alone, since toArray counts up to it.
    if (m_level > m_maxLevel)
        m_maxLevel = m_level;
}

void LevelMultiMap::putAtCurrentLevel(const QString& text)
{
    m_levels[m_level] << text;
}
