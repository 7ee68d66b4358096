#include "ImportPreferencePage.h"

#include "PreferenceHelp.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

namespace {
std::function<void()>& userFieldAreaRefresh()
{
    static std::function<void()> refresh;
    return refresh;
}

QString msg(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}
} // namespace

void ImportPreferencePage::setUserFieldAreaRefresh(std::function<void()> refresh)
{
    userFieldAreaRefresh() = std::move(refresh);
}

QWidget* ImportPreferencePage::createContents(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    auto* grid = new QGridLayout(composite);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    auto* description = new QLabel(msg("ImportPreferencePage_Desc"), composite);
    description->setWordWrap(true);
    description->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(description, 0, 0, 1, 2);
    m_raw = new QCheckBox(msg("ImportPreferencePage_Raw"), composite);
    m_raw->setObjectName(QStringLiteral("importRaw"));
    m_raw->setChecked(true);
    m_raw->setEnabled(false);
    grid->addWidget(m_raw, 1, 0);
    m_klickTel = new QCheckBox(msg("ImportPreferencePage_KlickTel"), composite);
    m_klickTel->setObjectName(QStringLiteral("importKlickTel"));
    const PreferenceStore* store = getPreferenceStore();
    m_klickTel->setChecked(store && store->getBoolean(IMPORT_KLICKTEL_ENABLED));
    grid->addWidget(m_klickTel, 1, 1);
    grid->setRowStretch(2, 1);
    return composite;
}

bool ImportPreferencePage::performOk()
{
    PreferenceStore* store = getPreferenceStore();
    if (!store || !m_klickTel)
        return true;
    store->setValue(IMPORT_KLICKTEL_ENABLED, m_klickTel->isChecked());
    if (userFieldAreaRefresh())
        userFieldAreaRefresh()();
    return true;
}

void ImportPreferencePage::performDefaults()
{
    if (m_klickTel)
        m_klickTel->setChecked(false);
    PreferencePage::performDefaults();
}

void ImportPreferencePage::performHelp()
{
    PreferenceHelp::openHelpPage(kHelpPage);
}
