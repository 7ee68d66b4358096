#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <functional>

/// Asks for one line of text. With a validator, OK stays disabled and the
/// validator's message is shown while it rejects the input.
class EntryInputDialog : public QDialog {
public:
    /// Gives the message for a rejected input, a null text for a good one.
    using Validator = std::function<QString(const QString&)>;

    EntryInputDialog(QWidget* parent, const QString& title, const QString& message, const QString& initialValue,
                     Validator validator = {});

    /// The text after OK; null after Cancel.
    QString getValue() const { return m_value; }
    QLineEdit* input() const { return m_input.data(); }
    QLabel* errorLine() const { return m_error.data(); }
    QPushButton* okButton() const { return m_ok.data(); }

private:
    void validate();

    Validator m_validator;
    QString m_value;
    QPointer<QLineEdit> m_input;
    QPointer<QLabel> m_error;
    QPointer<QPushButton> m_ok;
};
