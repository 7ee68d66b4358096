#pragma once

#include "SalutationTitleDialogListener.h"
#include "SalutationTitleModifyListener.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

/// Asks for a new salutation and title; OK needs one of them not blank.
class SalutationTitleInputDialog : public QDialog {
public:
    explicit SalutationTitleInputDialog(QWidget* parent);

    /// The texts as typed, kept on OK; absent before OK and after Cancel.
    QString getSalutation() const { return m_salutation; }
    QString getTitle() const { return m_title; }
    QLineEdit* salutationField() const { return m_salutationField.data(); }
    QLineEdit* titleField() const { return m_titleField.data(); }
    QPushButton* okButton() const { return m_ok.data(); }
    /// Called on every change of either field.
    void validate();

private:
    QString m_salutation;
    QString m_title;
    QPointer<QLineEdit> m_salutationField;
    QPointer<QLineEdit> m_titleField;
    QPointer<QPushButton> m_ok;
    SalutationTitleDialogListener m_salutationListener{this};
    SalutationTitleModifyListener m_titleListener{this};
};
