#pragma once

#include "PreferencePage.h"

#include <QPointer>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

/// Edits the HTTP proxy the program's requests use: "http.proxySet",
/// "http.proxyHost" and "http.proxyPort". The page only writes the settings;
/// the HTTP layer reads them at each request. What else has to happen after
/// a save is left to the concrete page (afterStore).
class ProxyPreferencePage : public PreferencePage {
    Q_OBJECT
public:
    static inline const QString kProxySet = QStringLiteral("http.proxySet");
    static inline const QString kProxyHost = QStringLiteral("http.proxyHost");
    static inline const QString kProxyPort = QStringLiteral("http.proxyPort");

    ProxyPreferencePage();

    /// Stores the box and the two texts (trimmed; the port is not checked),
    /// then runs afterStore.
    bool performOk() override;
    /// Box off, labels and fields disabled and emptied; nothing is stored.
    void performDefaults() override;

    QCheckBox* enableBox() const { return m_enable.data(); }
    QLabel* hostLabel() const { return m_hostLabel.data(); }
    QLineEdit* hostField() const { return m_host.data(); }
    QLabel* portLabel() const { return m_portLabel.data(); }
    QLineEdit* portField() const { return m_port.data(); }

protected:
    QWidget* createContents(QWidget* parent) override;
    /// Runs after the three values are stored.
    virtual void afterStore() = 0;

private:
    void setFieldsEnabled(bool enabled);

    QPointer<QCheckBox> m_enable;
    QPointer<QLabel> m_hostLabel;
    QPointer<QLineEdit> m_host;
    QPointer<QLabel> m_portLabel;
    QPointer<QLineEdit> m_port;
};
