#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <QLabel>
#include <QPlainTextEdit>

/// A resizable dialog with a message, a multi-line text, a hint and OK and
/// Cancel; after OK it answers the edited text.
class IdentifierTextDialog : public QDialog {
public:
    static constexpr int OK = 0;
    static constexpr int CANCEL = 1;

    IdentifierTextDialog(QWidget* parent, const QString& value);

    void setMessage(const QString& message) { m_message = message; }
    void setHint(const QString& hint) { m_hint = hint; }
    void setWindowTitleText(const QString& title) { m_title = title; }
    /// Builds the contents once (openDialog does it too).
    void create();
    int openDialog();
    void buttonPressed(int id);
    QString getValue() const { return m_value; }
    QPlainTextEdit* getInput() const { return m_input.data(); }

private:
    QString m_value;
    QString m_message;
    QString m_hint;
    QString m_title;
    QPointer<QPlainTextEdit> m_input;
    bool m_created = false;
    int m_returnCode = CANCEL;
};
