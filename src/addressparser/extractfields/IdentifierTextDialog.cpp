#include "IdentifierTextDialog.h"

#include "WebFormHint.h"
#include "viewutils/ListenerBase.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

IdentifierTextDialog::IdentifierTextDialog(QWidget* parent, const QString& value) : QDialog(parent), m_value(value)
{
    setModal(true);
    setSizeGripEnabled(true);
}

void IdentifierTextDialog::create()
{
    if (m_created)
        return;
    m_created = true;
    setWindowTitle(m_title);
    resize(400, 250);
    auto* layout = new QVBoxLayout(this);
    auto* message = new QLabel(m_message, this);
    message->setWordWrap(true);
    layout->addWidget(message);
    m_input = new QPlainTextEdit(this);
    m_input->setPlainText(m_value.isNull() ? QStringLiteral("") : m_value);
    layout->addWidget(m_input, 1);
    if (!m_hint.isEmpty())
        layout->addWidget(WebFormHint::create(this, m_hint));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { ListenerBase::guard([this] { buttonPressed(OK); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { ListenerBase::guard([this] { buttonPressed(CANCEL); }); });
    layout->addWidget(buttons);
}

int IdentifierTextDialog::openDialog()
{
    create();
    m_returnCode = CANCEL;
    exec();
    return m_returnCode;
}

void IdentifierTextDialog::buttonPressed(int id)
{
    if (id == OK) {
        m_value = m_input ? m_input->toPlainText() : m_value;
        m_returnCode = OK;
        accept();
    } else {
        m_value = QString();
        m_returnCode = CANCEL;
        reject();
    }
}
