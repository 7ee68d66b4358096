#pragma once

#include "IdDialog.h"

/// A general question box: first line, boxed text if any, last line; OK,
/// Cancel and, when labelled, a third button that answers 1024.
class MessageAreaDialog : public IdDialog {
public:
    static constexpr int EXTRA = 1024;
    static constexpr int SPACER = 1025;

    MessageAreaDialog(QWidget* parent, const QString& title);
    void setMessage(const QString& message) { m_message = message; }
    void setBottomText(const QString& text) { m_bottomText = text; }
    void setGroupTitle(const QString& title) { m_groupTitle = title; }
    void setGroupText(const QString& text) { m_groupText = text; }
    void setExtraButtonLabel(const QString& label) { m_extraButtonLabel = label; }

    void buttonPressed(int id) override;

protected:
    QWidget* createDialogArea(QWidget* parent) override;
    void createButtonsForButtonBar() override;

private:
    QString m_title;
    QString m_message;
    QString m_bottomText;
    QString m_groupTitle;
    QString m_groupText;
    QString m_extraButtonLabel;
};
