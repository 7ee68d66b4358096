#include "ProxyPreferencePage.h"

#include "util/JavaString.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
QString text(const char* key)
{
    return ViewUtilsMessages::getString(QString::fromLatin1(key));
}
} // namespace

ProxyPreferencePage::ProxyPreferencePage()
{
    setDescription(text("ProxyPreferencePage_Proxy_Settings"));
}

QWidget* ProxyPreferencePage::createContents(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    auto* grid = new QGridLayout(composite);
    grid->setContentsMargins(0, 0, 0, 0);
    m_enable = new QCheckBox(text("ProxyPreferencePage_HTTP_proxy_enable_connection"), composite);
    m_enable->setObjectName(QStringLiteral("proxyEnabled"));
    grid->addWidget(m_enable, 0, 0, 1, 2);
    m_hostLabel = new QLabel(text("ProxyPreferencePage_HTTP_proxy_host_address"), composite);
    m_host = new QLineEdit(composite);
    m_host->setObjectName(QStringLiteral("proxyHost"));
    grid->addWidget(m_hostLabel, 1, 0);
    grid->addWidget(m_host, 1, 1);
    m_portLabel = new QLabel(text("ProxyPreferencePage_HTTP_proxy_host_port"), composite);
    m_port = new QLineEdit(composite);
    m_port->setObjectName(QStringLiteral("proxyPort"));
    grid->addWidget(m_portLabel, 2, 0);
    grid->addWidget(m_port, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);
    connect(m_enable, &QCheckBox::toggled, this, [this](bool on) { setFieldsEnabled(on); });

    const PreferenceStore* store = getPreferenceStore();
    const bool on = store && store->getBoolean(kProxySet);
    m_enable->setChecked(on);
    setFieldsEnabled(on);
    if (store) {
        m_host->setText(store->getString(kProxyHost));
        m_port->setText(store->getString(kProxyPort));
    }
    return composite;
}

bool ProxyPreferencePage::performOk()
{
    PreferenceStore* store = getPreferenceStore();
    if (!store || !m_enable)
        return true;
    store->setValue(kProxySet, m_enable->isChecked());
    store->setValue(kProxyHost, JavaString::trim(m_host->text()));
    store->setValue(kProxyPort, JavaString::trim(m_port->text()));
    afterStore();
    return true;
}

void ProxyPreferencePage::performDefaults()
{
    if (m_enable) {
        m_enable->setChecked(false);
        setFieldsEnabled(false);
        m_host->clear();
        m_port->clear();
    }
    PreferencePage::performDefaults();
}

void ProxyPreferencePage::setFieldsEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(m_hostLabel.data()), static_cast<QWidget*>(m_host.data()),
                       static_cast<QWidget*>(m_portLabel.data()), static_cast<QWidget*>(m_port.data())}) {
        if (w)
            w->setEnabled(enabled);
    }
}
