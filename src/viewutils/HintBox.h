#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include <QLabel>

/// The hint icon beside a wrapped explanation, plain or with links.
class HintBox : public QWidget {
public:
    /// Receives the target of a clicked link.
    using LinkListener = std::function<void(const QString& target)>;

    /// `width` is the width at which the text wraps.
    HintBox(QWidget* parent, int width);
    explicit HintBox(QWidget* parent);

    /// Icon and a wrapping text with links; the listener gets the clicks.
    /// Without a listener the text is built and IllegalArgumentException raised.
    void createLinkContent(const QString& text, LinkListener listener);
    /// Icon and a wrapping plain text.
    void createTextContent(const QString& text);

    int getWidth() const { return m_width; }
    QLabel* getTextWidget() const { return m_text.data(); }
    QLabel* getIconLabel() const { return m_icon.data(); }

    /// Lays `owner` out as icon and text and builds both; a link text
    /// answers clicks with linkActivated. Shared with HintComposite.
    static QLabel* buildContent(QWidget* owner, const QString& text, bool links, int width, QPointer<QLabel>& icon);
    /// Follows the owner's enabled state in the two labels.
    static void passEnabled(bool enabled, QLabel* text, QLabel* icon);

protected:
    void changeEvent(QEvent* event) override;

private:
    int m_width;
    QPointer<QLabel> m_icon;
    QPointer<QLabel> m_text;
};
