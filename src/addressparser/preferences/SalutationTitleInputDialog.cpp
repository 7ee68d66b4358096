/*
 * Builds a form with two text fields and the OK and Cancel buttons. A change in a field runs
 * through that field's listener to validate, which switches OK on or off. On OK the texts are
 * copied into members before the dialog closes, so the caller reads them from there.
 */
#include "SalutationTitleInputDialog.h"

#include "util/JavaString.h"
#include "util/Messages.h"
#include "viewutils/ListenerBase.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
QString msg(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}
QLabel* wrappingLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    // Without a minimum, a wrapping label can be squeezed into a narrow, tall column.
    label->setMinimumWidth(300);
    return label;
}
} // namespace

SalutationTitleInputDialog::SalutationTitleInputDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(msg("SalutationTitleInputDialog_Saluation_Title_InputDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wrappingLabel(msg("SalutationTitleInputDialog_Salutation_Desc"), this));
    m_salutationField = new QLineEdit(this);
    m_salutationField->setObjectName(QStringLiteral("salutationField"));
    layout->addWidget(m_salutationField);
    layout->addWidget(wrappingLabel(msg("SalutationTitleInputDialog_Title_Desc"), this));
    m_titleField = new QLineEdit(this);
    m_titleField->setObjectName(QStringLiteral("titleField"));
    layout->addWidget(m_titleField);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this]() {
        // An accepted signal that comes while OK is disabled neither keeps the texts nor closes
        // the dialog.
        if (!m_ok->isEnabled())
            return;
        m_salutation = m_salutationField->text();
        m_title = m_titleField->text();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_salutationField, &QLineEdit::textChanged, this,
            [this]() { ListenerBase::guard([this]() { m_salutationListener.modifyText(); }); });
    connect(m_titleField, &QLineEdit::textChanged, this,
            [this]() { ListenerBase::guard([this]() { m_titleListener.modifyText(); }); });
    // Both fields start empty and textChanged reports only later changes, so this call gives OK
    // its initial disabled state.
    validate();
}

void SalutationTitleInputDialog::validate()
{
    // One field is enough: "" with "Dr" enables OK, two blank fields do not.
    m_ok->setEnabled(!JavaString::trim(m_salutationField->text()).isEmpty()
                     || !JavaString::trim(m_titleField->text()).isEmpty());
}
