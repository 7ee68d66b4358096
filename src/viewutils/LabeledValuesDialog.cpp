/*
 * Builds a dialog of labelled entry fields and reads them back when OK is pressed. Entries must be
 * added before create, which makes the widgets once; openDialog calls it and then runs the dialog
 * modally. A text change goes through a listener to validate, with the index of the changed entry.
 */
#include "viewutils/LabeledValuesDialog.h"

#include "util/JavaString.h"
#include "viewutils/LabeledValuesDialogListener.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/ModalRun.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The listener is made anew for each text change; its stored index tells validate which entry to
// check.
void LabeledValuesDialogListener::modifyText() const
{
    m_dialog->validate(m_entry);
}

LabeledValuesDialog::LabeledValuesDialog(QWidget* parent, const QString& title, const QString& message)
    : QDialog(parent), m_title(title), m_message(message)
{
}

// The result is the key for getValue and getField: 0 for the first entry, 1 for the second.
int LabeledValuesDialog::addValue(const QString& label, const QString& initialValue, bool mandatory,
                                  const QString& missingMessage)
{
    m_entries.append(Entry{label, initialValue, mandatory, missingMessage, {}, QString()});
    return int(m_entries.size()) - 1;
}

void LabeledValuesDialog::create()
{
    if (m_created)
        return;
    m_created = true;
    if (!m_title.isNull())
        setWindowTitle(m_title);
    auto* layout = new QVBoxLayout(this);
    // Room for about 75 average characters: at 8 pixels each, 8 * 300 / 4 = 600.
    const int wrapWidth = fontMetrics().averageCharWidth() * 300 / 4;
    auto addLabel = [&](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setWordWrap(true);
        label->setMinimumWidth(wrapWidth);
        layout->addWidget(label);
    };
    if (!m_message.isNull())
        addLabel(m_message);
    for (int i = 0; i < m_entries.size(); ++i) {
        addLabel(m_entries[i].label);
        auto* field = new QLineEdit(this);
        if (!m_entries[i].initialValue.isNull())
            field->setText(m_entries[i].initialValue);
        layout->addWidget(field);
        m_entries[i].field = field;
        // Connected after setText, so the initial value does not start a validation while
        // m_errorLine and m_ok are still missing.
        QObject::connect(field, &QLineEdit::textChanged, this, [this, i]() {
            ListenerBase::guard([&]() { LabeledValuesDialogListener(this, i).modifyText(); });
        });
    }
    auto* error = new QPlainTextEdit(this);
    error->setReadOnly(true);
    error->setFrameShape(QFrame::NoFrame);
    error->setBackgroundRole(QPalette::Window);
    error->setMaximumHeight(fontMetrics().height() * 3);
    layout->addWidget(error);
    m_errorLine = error;
    setErrorMessage(m_errorMessage);
    validateAll();

    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    // The temporary button box supplies the standard caption; text() returns a copy, so the box
    // may go at once.
    m_ok = new QPushButton(QDialogButtonBox(QDialogButtonBox::Ok).button(QDialogButtonBox::Ok)->text(), this);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(), this);
    bar->addWidget(m_ok);
    bar->addWidget(m_cancel);
    layout->addLayout(bar);
    QObject::connect(m_ok.data(), &QPushButton::clicked, this, [this]() { ListenerBase::guard([this]() { buttonPressed(OK); }); });
    QObject::connect(m_cancel.data(), &QPushButton::clicked, this,
                     [this]() { ListenerBase::guard([this]() { buttonPressed(CANCEL); }); });
    // The pass above ran while m_ok was null and could set the message only; this one also reaches
    // the button.
    validateAll();
}

int LabeledValuesDialog::openDialog()
{
    create();
    ModalRun::exec(*this);
    return m_returnCode;
}

void LabeledValuesDialog::buttonPressed(int id)
{
    if (id == CANCEL) {
        m_returnCode = CANCEL;
        done(QDialog::Rejected);
    } else if (id == OK) {
        // Values are taken before done() ends the dialog. A field holding " abc " gives "abc", one
        // holding just spaces gives null; Cancel leaves the values as they were.
        for (Entry& entry : m_entries) {
            const QString text = entry.field ? JavaString::trim(entry.field->text()) : QString();
            entry.value = text.isEmpty() ? QString() : text;
        }
        m_returnCode = OK;
        done(QDialog::Accepted);
    }
}

void LabeledValuesDialog::setErrorMessage(const QString& message)
{
    m_errorMessage = message;
    if (!m_errorLine)
        return;
    m_errorLine->setPlainText(message.isNull() ? QStringLiteral(" \n ") : message);
    // Null and a blank text both hide the line, but only null enables OK.
    const bool hasText = !message.isNull() && !JavaString::trim(message).isEmpty();
    m_errorLine->setEnabled(hasText);
    m_errorLine->setVisible(hasText);
    m_errorLine->update();
    if (m_ok)
        m_ok->setEnabled(message.isNull());
}

void LabeledValuesDialog::validate(int index)
{
    if (index < 0 || index >= m_entries.size())
        return;
    const Entry& entry = m_entries[index];
    // Spaces do not count as input. An optional entry, or one whose field is not built, is never
    // missing.
    const bool missing = entry.mandatory && entry.field && JavaString::trim(entry.field->text()).isEmpty();
    if (missing)
        setErrorMessage(entry.missingMessage);
    else if (m_ok)
        m_ok->setEnabled(true);
}

void LabeledValuesDialog::validateAll()
{
    for (int i = 0; i < m_entries.size(); ++i)
        validate(i);
}

QString LabeledValuesDialog::getValue(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries[index].value : QString();
}

// Null for an index out of range, before create has built the field and after the field is
// deleted.
QLineEdit* LabeledValuesDialog::getField(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries[index].field.data() : nullptr;
}
