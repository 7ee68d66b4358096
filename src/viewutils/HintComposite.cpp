/*
 * Shows a hint whose links are forwarded to a replaceable listener. Building the text and setting
 * the listener both end in applyListenerRule, which connects once both exist. A click then runs
 * through the forwarder, which fetches the current listener from the composite.
 */
#include "viewutils/HintComposite.h"

#include "viewutils/HintBox.h"
#include "viewutils/ListenerBase.h"

#include <QEvent>
#include <QLabel>

void HelpLinkListener::linkSelected(const QString& target) const
{
    const HintComposite::LinkListener& listener = m_owner->getLinkListener();
    if (listener)
        listener(target);
}

HintComposite::HintComposite(QWidget* parent)
    : QWidget(parent), m_forwarder(this)
{
}

void HintComposite::createContents(const QString& text)
{
    m_link = HintBox::buildContent(this, text, true, 400, m_icon);
    applyListenerRule();
}

void HintComposite::setLinkListener(LinkListener listener)
{
    m_listener = std::move(listener);
    applyListenerRule();
}

void HintComposite::refresh()
{
    applyListenerRule();
}

void HintComposite::applyListenerRule()
{
    // No text yet: the kept listener is connected when createContents gets here.
    if (!m_link)
        return;
    // Taken off first, so the forwarder is never connected twice.
    QObject::disconnect(m_forwarding);
    m_forwarding = {};
    if (m_listener)
        m_forwarding = QObject::connect(m_link.data(), &QLabel::linkActivated, m_link.data(), [this](const QString& target) {
            ListenerBase::guard([&]() { m_forwarder.linkSelected(target); });
        });
}

void HintComposite::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        HintBox::passEnabled(isEnabled(), m_link, m_icon);
    QWidget::changeEvent(event);
}
