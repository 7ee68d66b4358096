#include "UserDefinedFieldsLinkArea.h"

#include "ReadMetaDataDialog.h"
#include "util/Messages.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

UserDefinedFieldsLinkArea::UserDefinedFieldsLinkArea(QWidget* parent, const QString& value, ReadMetaDataDialog* owner)
    : QDialog(parent), m_owner(owner)
{
    auto* layout = new QVBoxLayout(this);
    m_input = new QPlainTextEdit(this);
    m_input->setPlainText(value);
    m_input->setReadOnly(true);
    layout->addWidget(m_input, 1);
    createLinkArea(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(getInitialSize());
}

void UserDefinedFieldsLinkArea::createLinkArea(QWidget* parent)
{
    const QString text = AddressParserMessages::getString(QStringLiteral("ReadMetaDataDialog_Open_UserDefiniedfieldDialog"));
    m_link = new QLabel(QString(text).replace(QStringLiteral("<A>"), QStringLiteral("<a href=\"#\">"))
                            .replace(QStringLiteral("</A>"), QStringLiteral("</a>")),
                        parent);
    m_link->setObjectName(QStringLiteral("definitionsLink"));
    m_link->setTextFormat(Qt::RichText);
    m_link->setWordWrap(true);
    connect(m_link, &QLabel::linkActivated, this, [this]() { m_linkListener.widgetSelected(SelectionEvent{m_link}); });
    parent->layout()->addWidget(m_link);
}

void UserDefinedFieldsPageLink::handle(const SelectionEvent&)
{
    if (m_area && m_area->getOwner())
        m_area->getOwner()->openDefinitionsPage();
}
