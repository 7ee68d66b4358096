#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

/// Asks for several one-line values at once: an optional message, a label
/// and a field per value, an error line, OK and Cancel. While a mandatory
/// field holds only blanks its message shows and OK is off.
class LabeledValuesDialog : public QDialog {
public:
    static constexpr int OK = 0;
    static constexpr int CANCEL = 1;

    /// `title` and `message` may be null (default title, no message).
    LabeledValuesDialog(QWidget* parent, const QString& title, const QString& message);

    /// Adds a value before the dialog opens; answers its index.
    int addValue(const QString& label, const QString& initialValue, bool mandatory, const QString& missingMessage);
    void create();
    int openDialog();

    void buttonPressed(int id);
    void setErrorMessage(const QString& message);
    void validate(int entry);
    void validateAll();
    /// After OK: the trimmed text, null when that is empty. Null before.
    QString getValue(int index) const;

    QLineEdit* getField(int index) const;
    QPlainTextEdit* getErrorLine() const { return m_errorLine.data(); }
    QPushButton* getButton(int id) const { return id == OK ? m_ok.data() : id == CANCEL ? m_cancel.data() : nullptr; }
    int getReturnCode() const { return m_returnCode; }

private:
    struct Entry {
        QString label;
        QString initialValue;
        bool mandatory = false;
        QString missingMessage;
        QPointer<QLineEdit> field;
        QString value;
    };

    QString m_title;
    QString m_message;
    QList<Entry> m_entries;
    QPointer<QPlainTextEdit> m_errorLine;
    QString m_errorMessage;
    QPointer<QPushButton> m_ok;
    QPointer<QPushButton> m_cancel;
    bool m_created = false;
    int m_returnCode = CANCEL;
};
