#include "ApplicationEnablePreferencePage.h"

#include "addressparser/export/ApplicationEnableAdapter.h"
#include "addressparser/export/ApplicationEnableListener.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"

#include <QCheckBox>
#include <QVBoxLayout>

ApplicationEnablePreferencePage::ApplicationEnablePreferencePage()
    : m_adapter(std::make_unique<ApplicationEnableAdapter>(nullptr, false))
{
}

ApplicationEnablePreferencePage::~ApplicationEnablePreferencePage() = default;

QWidget* ApplicationEnablePreferencePage::createContents(QWidget* parent)
{
    PreferenceStore* store = getPreferenceStore();
    const bool enabled = store && store->getBoolean(enabledKey(getApplicationId()));
    auto* composite = new QWidget(parent);
    // The adapter answers for the page through its control.
    m_adapter = std::make_unique<ApplicationEnableAdapter>(composite, enabled);
    auto* layout = new QVBoxLayout(composite);
    layout->setContentsMargins(5, 5, 5, 5);
    m_box = new QCheckBox(AddressParserMessages::getString(QStringLiteral("enabled")), composite);
    m_box->setObjectName(QStringLiteral("enabled"));
    m_box->setChecked(enabled);
    layout->addWidget(m_box);
    m_listener = std::make_unique<ApplicationEnableListener>(m_box.data(), m_adapter.get());
    return composite;
}

bool ApplicationEnablePreferencePage::performOk()
{
    if (PreferenceStore* store = getPreferenceStore())
        store->setValue(enabledKey(getApplicationId()), m_adapter->isEnabled());
    return true;
}

void ApplicationEnablePreferencePage::performDefaults()
{
    m_adapter->setEnabled(false);
    if (m_box)
        m_box->setChecked(false);
    PreferencePage::performDefaults();
}
