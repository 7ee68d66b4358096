#pragma once

#include "viewutils/AvoidableComponentDelegator.h"

#include <QMessageBox>
#include <QPointer>
#include <QStringList>

/// A message box with a "dont show again" box under its text. The owner
/// stores isDontShowAgain under its own hide key after the box has closed.
class DontShowAgainMessageDialog {
public:
    DontShowAgainMessageDialog(QWidget* parent, const QString& title, const QPixmap& titleImage,
                               const QString& message, QMessageBox::Icon kind, const QStringList& buttonLabels,
                               int defaultIndex);

    /// Opens the box modally; returns the index of the pressed button (-1 when
    /// closed, or when a test handler answered the box without opening it).
    int open();
    bool isDontShowAgain() const { return m_delegator.isSelected(); }

private:
    QPointer<QWidget> m_parent;
    QString m_title;
    QPixmap m_titleImage;
    QString m_message;
    QMessageBox::Icon m_kind;
    QStringList m_buttonLabels;
    int m_defaultIndex;
    AvoidableComponentDelegator m_delegator;
};
