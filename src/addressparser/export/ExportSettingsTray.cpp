#include "ExportSettingsTray.h"

#include "ApplicationQuery.h"
#include "ExportApplicationHost.h"
#include "ExportSettingsContribution.h"
#include "ExportViewHost.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/UiHelper.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
void whiten(QWidget* w)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, Qt::white);
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}
} // namespace

ExportSettingsTray::~ExportSettingsTray()
{
    if (m_listening && m_selector != nullptr)
        m_selector->removeListener(this);
}

QWidget* ExportSettingsTray::createContents(QWidget* parent)
{
    auto* page = new QWidget(parent);
    whiten(page);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    auto* close = new QToolButton(page);
    close->setAutoRaise(true);
    close->setToolTip(QStringLiteral("Close"));
    close->setIcon(QIcon(UiHelper::getImage(QStringLiteral("closeWindow.gif"))));
    layout->addWidget(close, 0, Qt::AlignRight);
    QObject::connect(close, &QToolButton::clicked, page, [this]() {
        ListenerBase::guard([this]() {
            if (m_host != nullptr)
                m_host->closeTray(getId());
        });
    });
    auto* container = new QWidget(page);
    auto* containerLayout = new QVBoxLayout(container);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    containerLayout->setSpacing(5);
    layout->addWidget(container, 1);
    m_container = container;
    if (m_selector != nullptr) {
        m_selector->addListener(this);
        m_listening = true;
    }
    refresh();
    return page;
}

void ExportSettingsTray::refresh()
{
    if (!m_container)
        return;
    ++m_refreshCount;
    if (m_contribution) {
        try {
            m_contribution->close();
        } catch (...) {
        }
        m_contribution.reset();
    }
    if (m_content)
        delete m_content.data();
    auto* content = new QWidget(m_container);
    whiten(content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    m_container->layout()->addWidget(content);
    m_content = content;

    const std::optional<ApplicationDescriptor> selected = m_selector != nullptr ? m_selector->getSelected()
                                                                                : std::nullopt;
    if (selected && m_application != nullptr && m_application->getExportRegistry() != nullptr)
        m_contribution = m_application->getExportRegistry()->getNamedInstance(selected->getId());
    if (m_contribution) {
        m_contribution->init(m_application);
        m_contribution->createContents(content);
    } else {
        layout->addWidget(new QLabel(QStringLiteral("No Export Settings available"), content));
    }
    m_container->layout()->invalidate();
}

bool ExportSettingsTray::close()
{
    if (m_contribution && !m_contribution->close())
        return false;
    if (m_listening && m_selector != nullptr)
        m_selector->removeListener(this);
    m_listening = false;
    const auto listeners = m_listeners;
    m_listeners.clear();
    for (const auto& listener : listeners)
        listener.second(this);
    return true;
}

ExportSettingsTray::ListenerId ExportSettingsTray::addListener(ClosedListener listener)
{
    const ListenerId id = m_nextListenerId++;
    m_listeners.append({id, std::move(listener)});
    return id;
}

void ExportSettingsTray::removeListener(ListenerId id)
{
    for (qsizetype i = 0; i < m_listeners.size(); ++i) {
        if (m_listeners.at(i).first == id) {
            m_listeners.removeAt(i);
            return;
        }
    }
}
