/*
 * Builds a text prompt on first use and turns the pressed button into a value and a return code.
 * create sets up the shell, the dialog area and then the button bar; the order matters because the
 * button step focuses and fills the input made by the area step. A change of the text runs through
 * the modify listener to validateInput, and setErrorMessage ties OK to the message, enabling it
 * only while the message is null.
 */
#include "viewutils/TextInputDialog.h"

#include "viewutils/ListenerBase.h"
#include "viewutils/ModalRun.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

void TextInputModifyListener::modifyText() const
{
    m_dialog->validateInput();
}

TextInputDialog::TextInputDialog(QWidget* parent, const QString& value)
    : QDialog(parent), m_value(value)
{
    setSizeGripEnabled(true);
}

void TextInputDialog::create()
{
    // Title, heading, message and the editable flag are read only while building, so they must be
    // set before the first create or openDialog.
    if (m_created)
        return;
    m_created = true;
    configureShell();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createDialogArea(this), 1);
    auto* bar = new QWidget(this);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addStretch(1);
    layout->addWidget(bar);
    createButtonsForButtonBar(bar);
    resize(getInitialSize());
}

int TextInputDialog::openDialog()
{
    create();
    ModalRun::exec(*this);
    return m_returnCode;
}

void TextInputDialog::configureShell()
{
    setWindowTitle(m_windowTitle);
    setMinimumSize(getInitialSize());
}

QWidget* TextInputDialog::createDialogArea(QWidget* parent)
{
    auto* area = new QWidget(parent);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!m_heading.isNull())
        layout->addWidget(new QLabel(m_heading, area));
    layout->addWidget(new QLabel(m_message, area));
    auto* input = new QPlainTextEdit(area);
    input->setReadOnly(!m_editable);
    layout->addWidget(input, 1);
    QObject::connect(input, &QPlainTextEdit::textChanged, this,
                     [this]() { ListenerBase::guard([this]() { m_modifyListener.modifyText(); }); });
    auto* error = new QLineEdit(area);
    error->setReadOnly(true);
    error->setFrame(false);
    error->setBackgroundRole(QPalette::Window);
    error->setAutoFillBackground(true);
    layout->addWidget(error);
    m_input = input;
    m_errorLine = error;
    setErrorMessage(m_errorMessage);
    createExtraArea(area);
    return area;
}

QPushButton* TextInputDialog::createButton(QWidget* parent, int id, const QString& label, bool defaultButton)
{
    auto* button = new QPushButton(label, parent);
    parent->layout()->addWidget(button);
    m_buttons.insert(id, button);
    QObject::connect(button, &QPushButton::clicked, this, [this, id]() { ListenerBase::guard([&]() { buttonPressed(id); }); });
    if (defaultButton)
        button->setDefault(true);
    return button;
}

void TextInputDialog::createButtonsForButtonBar(QWidget* parent)
{
    // A temporary QDialogButtonBox supplies the platform's own caption. Only its text is taken,
    // since the box and its button are gone at the end of the statement.
    createButton(parent, OK, QDialogButtonBox(QDialogButtonBox::Ok).button(QDialogButtonBox::Ok)->text(), true);
    createButton(parent, CANCEL, QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(), false);
    m_input->setFocus();
    // The initial text is a change like any other: the modify listener
    // checks it, so a message set for an earlier text does not stay.
    if (!m_value.isNull())
        m_input->setPlainText(m_value);
    // The area showed the kept message before OK existed: OK follows it now.
    setErrorMessage(m_errorMessage);
}

void TextInputDialog::buttonPressed(int id)
{
    if (id == OK) {
        m_value = m_input ? m_input->toPlainText() : m_value;
        m_returnCode = OK;
        done(QDialog::Accepted);
    } else if (id == CANCEL) {
        m_value = QString();
        m_returnCode = CANCEL;
        done(QDialog::Rejected);
    } else {
        // Another id, such as that of a button a subclass adds, clears the value but leaves the
        // dialog open and the return code as it was.
        m_value = QString();
    }
}

void TextInputDialog::setErrorMessage(const QString& message)
{
    m_errorMessage = message;
    // Before the contents are built the message is only kept; createDialogArea shows it later.
    if (!m_errorLine)
        return;
    m_errorLine->setText(message.isNull() ? QStringLiteral("") : message);
    m_errorLine->update();
    // The test is for null, not for empty: an empty but non-null message shows nothing and still
    // disables OK.
    if (QPushButton* ok = getButton(OK))
        ok->setEnabled(message.isNull());
}

void TextInputDialog::validateInput()
{
    // The base check accepts whatever was typed. An override can pass a message instead to keep OK
    // disabled.
    setErrorMessage(QString());
}
