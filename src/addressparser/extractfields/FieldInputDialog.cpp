/*
 * Asks for a name and a choice from a list and keeps both for the caller after the dialog closes.
 * openDialog builds the widgets on first use, runs the dialog modally and returns the code set by
 * buttonPressed. Both buttons end in buttonPressed, which stores the text and position on OK and
 * clears them on Cancel. Error messages go through setErrorMessage, which also decides whether OK
 * can be pressed.
 */
#include "FieldInputDialog.h"

#include "FieldInputDialogListener.h"
#include "util/Messages.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/ModalRun.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FieldInputDialog::FieldInputDialog(QWidget* parent, const QStringList& items) : QDialog(parent), m_items(items)
{
    setModal(true);
}

void FieldInputDialog::create()
{
    // A second opening reuses the widgets; building them again would add a second set.
    if (m_created)
        return;
    m_created = true;
    configureShell();
    auto* layout = new QVBoxLayout(this);
    // The input area must come before the buttons, because createButtonsForButtonBar uses m_text.
    layout->addWidget(createDialogArea(this));
    auto* bar = new QWidget(this);
    createButtonsForButtonBar(bar);
    layout->addWidget(bar);
}

int FieldInputDialog::openDialog()
{
    create();
    // Escape and the window's close button end a QDialog without buttonPressed, so the code has to
    // start as CANCEL.
    m_returnCode = CANCEL;
    ModalRun::exec(*this);
    return m_returnCode;
}

void FieldInputDialog::configureShell()
{
    setWindowTitle(AddressParserMessages::getString(QStringLiteral("FieldInputDialog_Enter_an_WebForm_Field_Database_Mapping")));
}

QWidget* FieldInputDialog::createDialogArea(QWidget* parent)
{
    auto* area = new QWidget(parent);
    auto* grid = new QGridLayout(area);
    grid->addWidget(new QLabel(AddressParserMessages::getString(QStringLiteral("FieldInputDialog_Field")), area), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral(""), area), 0, 1);
    grid->addWidget(new QLabel(AddressParserMessages::getString(QStringLiteral("FieldInputDialog_DatabaseField")), area), 0, 2);

    m_text = new QLineEdit(area);
    m_text->setMinimumWidth(25 * m_text->fontMetrics().averageCharWidth());
    auto* listener = new FieldInputDialogListener(this, m_text);
    // The listener is also the context object, so Qt drops the connection when the listener is
    // destroyed.
    connect(m_text, &QLineEdit::textChanged, listener, [listener] { listener->modifyText(); });
    grid->addWidget(m_text, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("=>"), area), 1, 1);
    m_combo = new QComboBox(area);
    m_combo->setEditable(false);
    m_combo->addItems(m_items);
    m_combo->setMaxVisibleItems(10);
    if (!m_items.isEmpty())
        m_combo->setCurrentIndex(0);
    grid->addWidget(m_combo, 1, 2);

    m_errorText = new QLineEdit(area);
    m_errorText->setReadOnly(true);
    m_errorText->setFrame(false);
    m_errorText->setBackgroundRole(QPalette::Window);
    // A message set before the widgets existed was only stored; it is shown from here.
    m_errorText->setText(m_errorMessage.isNull() ? QStringLiteral("") : m_errorMessage);
    grid->addWidget(m_errorText, 2, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    return area;
}

void FieldInputDialog::createButtonsForButtonBar(QWidget* parent)
{
    auto* row = new QHBoxLayout(parent);
    row->addStretch(1);
    // Qt's standard button texts, translated by Qt's catalogue.
    m_ok = new QPushButton(QCoreApplication::translate("QPlatformTheme", "OK"), parent);
    m_ok->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("QPlatformTheme", "Cancel"), parent);
    row->addWidget(m_ok);
    row->addWidget(cancel);
    connect(m_ok, &QPushButton::clicked, this, [this] { ListenerBase::guard([this] { buttonPressed(OK); }); });
    connect(cancel, &QPushButton::clicked, this, [this] { ListenerBase::guard([this] { buttonPressed(CANCEL); }); });
    m_text->setFocus();
    // A null value means no preset. Setting a different text emits textChanged and so reaches the
    // listener, by which time m_ok exists.
    if (!m_value.isNull()) {
        m_text->setText(m_value);
        m_text->selectAll();
    }
}

void FieldInputDialog::validateInput()
{
    // The name is free: an empty one only makes a row that saving skips.
    setErrorMessage(QString());
}

void FieldInputDialog::setErrorMessage(const QString& message)
{
    m_errorMessage = message;
    if (m_errorText) {
        m_errorText->setText(message.isNull() ? QStringLiteral("") : message);
        if (m_errorText->parentWidget())
            m_errorText->parentWidget()->update();
    }
    // Only a null message enables OK. An empty, non-null string shows nothing but still disables
    // the button.
    if (m_ok)
        m_ok->setEnabled(message.isNull());
}

void FieldInputDialog::buttonPressed(int id)
{
    if (id == OK) {
        const QString typed = m_text ? m_text->text() : QString();
        // After OK the value is never null, so an empty entry ("") can be told from a cancelled
        // dialog (null).
        m_value = typed.isNull() ? QStringLiteral("") : typed;
        // The position is -1 when the list is empty, so callers must check it before using it as
        // an index.
        m_selectionIndex = m_combo ? m_combo->currentIndex() : -1;
        m_returnCode = OK;
        accept();
        return;
    }
    // Any id other than OK clears the results, but only CANCEL closes the dialog.
    m_value = QString();
    m_selectionIndex = -1;
    if (id == CANCEL) {
        m_returnCode = CANCEL;
        reject();
    }
}
