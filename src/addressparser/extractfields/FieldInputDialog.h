#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

/// Asks for one web-form field name and the extraction field it maps to.
/// No input is refused: an empty name is answered as "".
class FieldInputDialog : public QDialog {
public:
    static constexpr int OK = 0;
    static constexpr int CANCEL = 1;

    /// `items`: the labels of the extraction fields, in field order.
    FieldInputDialog(QWidget* parent, const QStringList& items);

    virtual void validateInput();
    /// The combo position chosen with OK; -1 after Cancel.
    virtual int getSelectionIndex() const { return m_selectionIndex; }
    /// The name as typed when closed with OK; null after Cancel.
    virtual QString getValue() const { return m_value; }
    /// Shows the message (none for null); OK is enabled exactly without one.
    virtual void setErrorMessage(const QString& message);
    virtual QLineEdit* getText() const { return m_text.data(); }

    /// Builds the contents once (openDialog does it too).
    void create();
    /// Builds and runs the dialog; OK or CANCEL.
    int openDialog();
    virtual void buttonPressed(int id);

    QComboBox* getCombo() const { return m_combo.data(); }
    QLineEdit* getErrorText() const { return m_errorText.data(); }
    QPushButton* getOkButton() const { return m_ok.data(); }

protected:
    virtual void configureShell();
    virtual QWidget* createDialogArea(QWidget* parent);
    virtual void createButtonsForButtonBar(QWidget* parent);

private:
    QString m_value = QStringLiteral("");
    int m_selectionIndex = -1;
    QPointer<QPushButton> m_ok;
    QPointer<QLineEdit> m_text;
    QPointer<QComboBox> m_combo;
    QStringList m_items;
    QPointer<QLineEdit> m_errorText;
    QString m_errorMessage;
    bool m_created = false;
    int m_returnCode = CANCEL;
};
