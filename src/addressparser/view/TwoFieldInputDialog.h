#pragma once

#include "IdDialog.h"

#include <QLineEdit>
#include <QPointer>

/// Up to two labelled one-line fields; OK is enabled only while every
/// shown field holds a text that is not blank. The values are the texts as
/// typed (untrimmed), kept on OK; null before OK and for a hidden field.
class TwoFieldInputDialog : public IdDialog {
public:
    TwoFieldInputDialog(QWidget* parent, bool showFirst, bool showSecond);

    void validate();
    bool isFirstShown() const { return m_showFirst; }
    bool isSecondShown() const { return m_showSecond; }
    QString getFirstValue() const { return m_firstValue; }
    QString getSecondValue() const { return m_secondValue; }
    QLineEdit* firstText() const { return m_firstText; }
    QLineEdit* secondText() const { return m_secondText; }

    void buttonPressed(int id) override;

protected:
    virtual QString getFirstLabel() const = 0;
    virtual QString getSecondLabel() const = 0;
    QWidget* createDialogArea(QWidget* parent) override;
    void createButtonsForButtonBar() override;

private:
    QLineEdit* addField(QWidget* area, const QString& label, const char* name);

    bool m_showFirst;
    bool m_showSecond;
    QPointer<QLineEdit> m_firstText;
    QPointer<QLineEdit> m_secondText;
    QString m_firstValue;
    QString m_secondValue;
};
