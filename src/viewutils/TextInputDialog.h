#pragma once

#include "viewutils/TextInputModifyListener.h"

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QSize>
#include <QString>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
class QVBoxLayout;

/// A resizable dialog that asks for a text of one or more lines: optional
/// heading, message, input, error line, OK and Cancel. The value is the
/// input after OK and null after Cancel. Subclasses add controls in
/// createExtraArea.
class TextInputDialog : public QDialog {
public:
    static constexpr int OK = 0;
    static constexpr int CANCEL = 1;

    TextInputDialog(QWidget* parent, const QString& value);

    /// Builds the contents once (openDialog does it too); for callers that show the
    /// dialog themselves.
    void create();
    /// Builds and runs the dialog; OK or CANCEL.
    int openDialog();

    virtual QSize getInitialSize() const { return QSize(400, 250); }
    virtual void buttonPressed(int id);
    void setErrorMessage(const QString& message);
    void setMessage(const QString& message) { m_message = message; }
    /// Called on every change of the input: clears the error line.
    virtual void validateInput();
    void setWindowTitleText(const QString& title) { m_windowTitle = title; }
    QString getValue() const { return m_value; }
    void setEditable(bool editable) { m_editable = editable; }
    void setHeading(const QString& heading) { m_heading = heading; }
    QPlainTextEdit* getInput() const { return m_input.data(); }
    QLineEdit* getErrorLine() const { return m_errorLine.data(); }
    QPushButton* getButton(int id) const { return m_buttons.value(id); }
    int getReturnCode() const { return m_returnCode; }

protected:
    virtual void configureShell();
    virtual QWidget* createDialogArea(QWidget* parent);
    virtual void createButtonsForButtonBar(QWidget* parent);
    QPushButton* createButton(QWidget* parent, int id, const QString& label, bool defaultButton);
    /// Room for a subclass's controls below the error line.
    virtual void createExtraArea(QWidget* area) { (void)area; }

private:
    QString m_value;
    QPointer<QPlainTextEdit> m_input;
    QPointer<QLineEdit> m_errorLine;
    QString m_errorMessage;
    QString m_heading;
    QString m_windowTitle = QStringLiteral("Dialog");
    QString m_message = QStringLiteral("");
    bool m_editable = true;
    bool m_created = false;
    int m_returnCode = CANCEL;
    QMap<int, QPushButton*> m_buttons;
    TextInputModifyListener m_modifyListener{this};
};
