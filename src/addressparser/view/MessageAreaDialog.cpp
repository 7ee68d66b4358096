#include "MessageAreaDialog.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MessageAreaDialog::MessageAreaDialog(QWidget* parent, const QString& title)
    : IdDialog(parent), m_title(title.isNull() ? QString("") : title)
{
}

QWidget* MessageAreaDialog::createDialogArea(QWidget* parent)
{
    setWindowTitle(m_title);
    auto* area = new QWidget(parent);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    if (!m_message.isNull()) {
        auto* message = new QLabel(m_message, area);
        message->setObjectName(QStringLiteral("message"));
        message->setTextFormat(Qt::PlainText);
        layout->addWidget(message);
    }
    if (!m_groupText.isNull()) {
        auto* group = new QGroupBox(m_groupTitle.isNull() ? QString("") : m_groupTitle, area);
        group->setObjectName(QStringLiteral("group"));
        auto* groupLayout = new QVBoxLayout(group);
        groupLayout->setContentsMargins(5, 5, 5, 5);
        groupLayout->setSpacing(5);
        auto* text = new QLabel(m_groupText, group);
        text->setTextFormat(Qt::PlainText);
        text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        groupLayout->addWidget(text);
        layout->addWidget(group);
    }
    // Without a bottom text the last line stays empty.
    auto* bottom = new QLabel(m_bottomText.isNull() ? QString("") : m_bottomText, area);
    bottom->setObjectName(QStringLiteral("bottom"));
    bottom->setTextFormat(Qt::PlainText);
    layout->addWidget(bottom);
    return area;
}

void MessageAreaDialog::createButtonsForButtonBar()
{
    IdDialog::createButtonsForButtonBar();
    if (m_extraButtonLabel.isNull())
        return;
    QPushButton* spacer = createButton(SPACER, QString(""), false);
    // Invisible but keeping its place, so the extra button stands apart.
    QSizePolicy policy = spacer->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    spacer->setSizePolicy(policy);
    spacer->setVisible(false);
    createButton(EXTRA, m_extraButtonLabel, false);
}

void MessageAreaDialog::buttonPressed(int id)
{
    if (id == EXTRA)
        finish(EXTRA);
    else if (id == OK || id == CANCEL)
        IdDialog::buttonPressed(id);
}
