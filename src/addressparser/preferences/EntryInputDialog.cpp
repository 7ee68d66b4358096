#include "EntryInputDialog.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

EntryInputDialog::EntryInputDialog(QWidget* parent, const QString& title, const QString& message,
                                   const QString& initialValue, Validator validator)
    : QDialog(parent), m_validator(std::move(validator))
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(message, this));
    m_input = new QLineEdit(initialValue, this);
    m_input->setObjectName(QStringLiteral("entryInput"));
    layout->addWidget(m_input);
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("entryError"));
    layout->addWidget(m_error);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this]() {
        if (!m_ok->isEnabled())
            return;
        m_value = m_input->text();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_input, &QLineEdit::textChanged, this, [this]() { validate(); });
    validate();
}

void EntryInputDialog::validate()
{
    const QString error = m_validator ? m_validator(m_input->text()) : QString();
    m_error->setText(error.isNull() ? QString() : error);
    m_ok->setEnabled(error.isNull());
}
