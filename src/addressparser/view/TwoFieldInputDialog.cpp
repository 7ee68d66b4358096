#include "AccountContactInputDialog.h"
#include "AccountContactInputListener1.h"
#include "AccountContactInputListener2.h"
#include "TwoFieldInputDialog.h"

#include "addressparser/export/ExportMessages.h"
#include "util/JavaString.h"
#include "viewutils/ListenerBase.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TwoFieldInputDialog::TwoFieldInputDialog(QWidget* parent, bool showFirst, bool showSecond)
    : IdDialog(parent), m_showFirst(showFirst), m_showSecond(showSecond)
{
}

QLineEdit* TwoFieldInputDialog::addField(QWidget* area, const QString& label, const char* name)
{
    auto* text = new QLabel(label, area);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setMinimumWidth(horizontalUnits(300));
    area->layout()->addWidget(text);
    auto* field = new QLineEdit(area);
    field->setObjectName(QString::fromLatin1(name));
    area->layout()->addWidget(field);
    return field;
}

QWidget* TwoFieldInputDialog::createDialogArea(QWidget* parent)
{
    auto* area = new QWidget(parent);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(horizontalUnits(7), verticalUnits(7), horizontalUnits(7), verticalUnits(7));
    layout->setSpacing(verticalUnits(4));
    if (m_showFirst) {
        m_firstText = addField(area, getFirstLabel(), "firstText");
        auto listener = std::make_shared<AccountContactInputListener1>(this);
        connect(m_firstText, &QLineEdit::textChanged, this, [listener] { ListenerBase::guard([listener] { listener->modifyText(); }); });
    }
    if (m_showSecond) {
        m_secondText = addField(area, getSecondLabel(), "secondText");
        auto listener = std::make_shared<AccountContactInputListener2>(this);
        connect(m_secondText, &QLineEdit::textChanged, this, [listener] { ListenerBase::guard([listener] { listener->modifyText(); }); });
    }
    validate();
    return area;
}

void TwoFieldInputDialog::createButtonsForButtonBar()
{
    IdDialog::createButtonsForButtonBar();
    // Enter in a field presses the default button only while it is enabled.
    if (QPushButton* ok = getButton(OK))
        ok->setAutoDefault(true);
    validate();
}

void TwoFieldInputDialog::validate()
{
    const bool firstOk = !m_showFirst || (m_firstText && !JavaString::trim(m_firstText->text()).isEmpty());
    const bool secondOk = !m_showSecond || (m_secondText && !JavaString::trim(m_secondText->text()).isEmpty());
    if (QPushButton* ok = getButton(OK))
        ok->setEnabled(firstOk && secondOk);
}

void TwoFieldInputDialog::buttonPressed(int id)
{
    if (id == OK) {
        // A press that reaches here while OK is off (a key, a script) changes nothing.
        if (QPushButton* ok = getButton(OK); ok && !ok->isEnabled())
            return;
        m_firstValue = m_firstText ? m_firstText->text() : QString();
        m_secondValue = m_secondText ? m_secondText->text() : QString();
        okPressed();
    } else if (id == CANCEL) {
        cancelPressed();
    }
}

void AccountContactInputListener1::modifyText()
{
    m_dialog->validate();
}

void AccountContactInputListener2::modifyText()
{
    m_dialog->validate();
}

AccountContactInputDialog::AccountContactInputDialog(QWidget* parent, bool showAccount, bool showContact)
    : TwoFieldInputDialog(parent, showAccount, showContact)
{
    setWindowTitle(titleText());
}

QString AccountContactInputDialog::titleText() const
{
    if (isFirstShown() && isSecondShown())
        return ExportMessages::getString(QStringLiteral("AccountContactInputDialog_New_Account_Contact_Name"));
    if (isFirstShown())
        return ExportMessages::getString(QStringLiteral("AccountContactInputDialog_New_Account_Name"));
    return ExportMessages::getString(QStringLiteral("AccountContactInputDialog_New_Contact_Name"));
}

QString AccountContactInputDialog::getFirstLabel() const
{
    return ExportMessages::getString(QStringLiteral("AccountContactInputDialog_Please_enter_the_new_Account_Name"));
}

QString AccountContactInputDialog::getSecondLabel() const
{
    return ExportMessages::getString(QStringLiteral("AccountContactInputDialog_Please_enter_the_new_Contact_Name"));
}
