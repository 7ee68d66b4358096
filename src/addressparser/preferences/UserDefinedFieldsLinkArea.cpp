/*
 * Shows the field list as read-only text and adds a link label below it, whose activation goes to
 * m_linkListener.
 */
#include "UserDefinedFieldsLinkArea.h"

#include "ReadMetaDataDialog.h"
#include "util/Messages.h"

#include <QLayout>

UserDefinedFieldsLinkArea::UserDefinedFieldsLinkArea(QWidget* parent, const QString& value, ReadMetaDataDialog* owner)
    : TextInputDialog(parent, value), m_owner(owner)
{
    setEditable(false);
}

void UserDefinedFieldsLinkArea::createExtraArea(QWidget* parent)
{
    const QString text = AddressParserMessages::getString(QStringLiteral("ReadMetaDataDialog_Open_UserDefiniedfieldDialog"));
    // QLabel emits linkActivated only for a real anchor, so the markers in the message become one.
    // The "#" target is just a placeholder, as the handler ignores it.
    m_link = new QLabel(QString(text).replace(QStringLiteral("<A>"), QStringLiteral("<a href=\"#\">"))
                            .replace(QStringLiteral("</A>"), QStringLiteral("</a>")),
                        parent);
    m_link->setObjectName(QStringLiteral("definitionsLink"));
    m_link->setTextFormat(Qt::RichText);
    m_link->setWordWrap(true);
    connect(m_link, &QLabel::linkActivated, this, [this]() { m_linkListener.widgetSelected(SelectionEvent{m_link}); });
    if (parent->layout())
        parent->layout()->addWidget(m_link);
}
