/*
 * Loads the business and private address from the preference store into two tabbed panels and
 * writes both back on OK. Until then, edits and the emptied state after performDefaults live only
 * in the panels.
 */
#include "UserAddressPreferencePage.h"

#include "PreferenceHelp.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

QWidget* UserAddressPreferencePage::createContents(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    auto* layout = new QVBoxLayout(composite);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    auto* description = new QLabel(
        AddressParserMessages::getString(QStringLiteral("UserAddressPreferencePage_Desc")) + QStringLiteral("\n "),
        composite);
    description->setWordWrap(true);
    layout->addWidget(description);
    m_tabs = new QTabWidget(composite);
    m_tabs->setTabPosition(QTabWidget::North);
    m_tabs->addTab(m_business.createContents(m_tabs),
                   AddressParserMessages::getString(QStringLiteral("UserAddressPreferencePage_Business_Address")));
    m_tabs->addTab(m_private.createContents(m_tabs),
                   AddressParserMessages::getString(QStringLiteral("UserAddressPreferencePage_Private_Address")));
    layout->addWidget(m_tabs, 1);
    // The panels are filled only now, after their createContents calls have run. Without a store
    // they stay as created.
    if (const PreferenceStore* store = getPreferenceStore()) {
        m_business.setXml(store->getString(kBusinessKey));
        m_private.setXml(store->getString(kPrivateKey));
    }
    return composite;
}

bool UserAddressPreferencePage::performOk()
{
    PreferenceStore* store = getPreferenceStore();
    // Without tabs the panels were never filled from the store, so writing them would replace the
    // stored addresses with contents that were never loaded. Having nothing to write still counts
    // as success.
    if (!store || !m_tabs)
        return true;
    store->setValue(kBusinessKey, m_business.toXml());
    store->setValue(kPrivateKey, m_private.toXml());
    return true;
}

void UserAddressPreferencePage::performDefaults()
{
    m_business.clear();
    m_private.clear();
    PreferencePage::performDefaults();
}

void UserAddressPreferencePage::performHelp()
{
    PreferenceHelp::openHelpPage(kHelpPage);
}
