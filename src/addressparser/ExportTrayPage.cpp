#include "ExportTrayPage.h"

#include "addressparser/export/ExportSettingsTray.h"
#include "util/AssertUtil.h"

ExportTrayPage::ExportTrayPage(std::shared_ptr<ExportSettingsTray> tray) : m_tray(std::move(tray))
{
    AssertUtil::isNotNull(m_tray.get(), QStringLiteral("Tray"));
}

QString ExportTrayPage::getTitle() const
{
    return m_tray->getTitle();
}

QString ExportTrayPage::getId() const
{
    return m_tray->getId();
}

QWidget* ExportTrayPage::createContents(QWidget* parent)
{
    return m_tray->createContents(parent);
}

bool ExportTrayPage::isClosable() const
{
    return m_tray->close();
}
