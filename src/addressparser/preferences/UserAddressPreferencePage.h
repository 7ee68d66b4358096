#pragma once

#include "AddressEditorPanel.h"
#include "AddressFieldsComposite.h"
#include "PreferencePage.h"

#include <QPointer>

#include <QTabWidget>

/// The user's own business and private address, each in a tab, kept as
/// record XML texts in "userAddressBusiness" and "userAddressPrivate".
class UserAddressPreferencePage : public PreferencePage {
    Q_OBJECT
public:
    static inline const QString kNodeId = QStringLiteral("userAddressPreference");
    static inline const QString kBusinessKey = QStringLiteral("userAddressBusiness");
    static inline const QString kPrivateKey = QStringLiteral("userAddressPrivate");
    static inline const QString kHelpPage = QStringLiteral("pref_useraddress.htm");

    bool performOk() override;
    /// Empties both tabs; nothing is stored until OK.
    void performDefaults() override;
    void performHelp() override;

    AddressEditorPanel& businessPanel() { return m_business; }
    AddressEditorPanel& privatePanel() { return m_private; }
    QTabWidget* tabs() const { return m_tabs.data(); }

protected:
    QWidget* createContents(QWidget* parent) override;

private:
    AddressEditorPanel m_business;
    AddressFieldsComposite m_private;
    QPointer<QTabWidget> m_tabs;
};
