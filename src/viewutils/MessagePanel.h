#pragma once

#include <QPointer>
#include <QSizePolicy>
#include <QString>

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

/// One status line: an icon for the message's type and the message,
/// shortened in the middle to fit, with the whole message as tool tip.
class MessagePanel {
public:
    static constexpr int NONE = 0;
    static constexpr int INFORMATION = 1;
    static constexpr int WARNING = 2;
    static constexpr int ERROR = 3;

    /// Shows the kept message again; without one, clears.
    void refresh();
    void createControl(QWidget* parent);
    void setMessage(const QString& message, int type);
    /// How the panel's composite shares the room of its parent's layout.
    void setLayoutData(const QSizePolicy& policy);
    /// Hides the panel and forgets the message.
    void clear();

    QWidget* getControl() const { return m_composite.data(); }
    QLabel* getImageLabel() const { return m_imageLabel.data(); }
    QLineEdit* getMessageText() const { return m_messageText.data(); }
    QString getMessage() const { return m_message; }
    int getMessageType() const { return m_messageType; }

    /// The middle of a text wider than `width` pixels becomes an ellipsis.
    static QString shortenText(const QString& text, const QLineEdit& control);

private:
    QPointer<QWidget> m_composite;
    QPointer<QLabel> m_imageLabel;
    QPointer<QLineEdit> m_messageText;
    QString m_message;
    int m_messageType = NONE;
    int m_shownType = -1;
};
