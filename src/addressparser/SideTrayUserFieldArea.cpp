#include "SideTrayUserFieldArea.h"

#include "SideTrayArea.h"
#include "UserDefinedFieldsTray.h"

#include <memory>

SideTrayUserFieldArea::~SideTrayUserFieldArea()
{
    if (UserDefinedFieldRegistry::getTrayArea() == this)
        UserDefinedFieldRegistry::setTrayArea(nullptr);
}

bool SideTrayUserFieldArea::hasNoTray() const
{
    return m_area == nullptr || m_area->hasNoTray();
}

void SideTrayUserFieldArea::closeTray(const QString& trayId)
{
    if (m_area)
        m_area->closeTray(trayId);
}

void SideTrayUserFieldArea::selectTray(const QString& trayId)
{
    if (m_area)
        m_area->selectTray(trayId);
}

void SideTrayUserFieldArea::openUserDefinedFieldsTray()
{
    if (m_area)
        m_area->openTray(std::make_shared<UserDefinedFieldsTray>(this));
}
