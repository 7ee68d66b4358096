#include "StartupTrayPage.h"

#include "addressparser/AppConstants.h"
#include "addressparser/IPlugin.h"
#include "util/PreferenceStore.h"

#include <QLabel>
#include <QVBoxLayout>

StartupTrayPage::StartupTrayPage(SideTrayArea* area, IPlugin* application, QString id, QString title, QString shownKey)
    : m_area(area), m_application(application), m_id(std::move(id)), m_title(std::move(title)),
      m_shownKey(std::move(shownKey))
{
}

QString StartupTrayPage::shownKey(const QString& prefix)
{
    return prefix + AppConstants::EDITION_ID + QStringLiteral("_") + AppConstants::VERSION;
}

QWidget* StartupTrayPage::createContents(QWidget* parent)
{
    auto* content = new QWidget(parent);
    content->setObjectName(m_id);
    auto* layout = new QVBoxLayout(content);
    auto* title = new QLabel(m_title, content);
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    layout->addWidget(title);
    layout->addStretch(1);
    // Shown once per program version: the page counts as seen once built.
    if (m_application) {
        if (PreferenceStore* store = m_application->getPreferenceStore())
            store->setValue(m_shownKey, true);
    }
    return content;
}
