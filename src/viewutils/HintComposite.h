#pragma once

#include "viewutils/HelpLinkListener.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <functional>

#include <QLabel>

/// The hint icon beside a text whose links run one listener. The listener
/// may come before or after the text; while none is set the links are inert.
class HintComposite : public QWidget {
public:
    using LinkListener = std::function<void(const QString& target)>;

    explicit HintComposite(QWidget* parent);

    void createContents(const QString& text);
    /// Keeps `listener` (empty: none) and applies it to the built text.
    void setLinkListener(LinkListener listener);
    const LinkListener& getLinkListener() const { return m_listener; }
    /// Applies the listener again.
    void refresh();

    QLabel* getLinkWidget() const { return m_link.data(); }
    QLabel* getIconLabel() const { return m_icon.data(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyListenerRule();

    QPointer<QLabel> m_link;
    QPointer<QLabel> m_icon;
    LinkListener m_listener;
    HelpLinkListener m_forwarder;
    QMetaObject::Connection m_forwarding;
};
