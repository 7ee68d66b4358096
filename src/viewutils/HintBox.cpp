/*
 * Fills a widget with an icon and a wrapping label and keeps both in step with the widget's
 * enabled state. The two create methods share buildContent and differ in how the label treats its
 * text. A clicked link reaches the listener inside ListenerBase::guard. The labels are held in
 * QPointers, which are null until content is built.
 */
#include "viewutils/HintBox.h"

#include "util/KvException.h"
#include "viewutils/LinkMarkup.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/UiHelper.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>

HintBox::HintBox(QWidget* parent, int width)
    : QWidget(parent), m_width(width)
{
}

HintBox::HintBox(QWidget* parent)
    : HintBox(parent, 400)
{
}

// The owner must not have a layout yet, since a QWidget takes just one. It becomes the parent of
// both labels and deletes them with itself.
QLabel* HintBox::buildContent(QWidget* owner, const QString& text, bool links, int width, QPointer<QLabel>& icon)
{
    auto* grid = new QGridLayout(owner);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    icon = new QLabel(owner);
    icon->setPixmap(UiHelper::getImage(QStringLiteral("hint.gif")));
    grid->addWidget(icon, 0, 0, Qt::AlignTop);
    auto* label = new QLabel(owner);
    label->setWordWrap(true);
    label->setMinimumWidth(width);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (links) {
        label->setTextFormat(Qt::RichText);
        label->setText(LinkMarkup::toRichText(text));
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    } else {
        // Set outright, because QLabel's automatic mode would render text that looks like markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    }
    grid->addWidget(label, 0, 1, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    return label;
}

// setEnabled(false) disables a label in its own right, so it comes back only through the matching
// call with true.
void HintBox::passEnabled(bool enabled, QLabel* text, QLabel* icon)
{
    if (text)
        text->setEnabled(enabled);
    if (icon)
        icon->setEnabled(enabled);
}

void HintBox::createLinkContent(const QString& text, LinkListener listener)
{
    QLabel* label = buildContent(this, text, true, m_width, m_icon);
    m_text = label;
    if (!listener)
        throw IllegalArgumentException(QStringLiteral("Argument cannot be null"));
    QObject::connect(label, &QLabel::linkActivated, label,
                     [listener](const QString& target) { ListenerBase::guard([&]() { listener(target); }); });
}

void HintBox::createTextContent(const QString& text)
{
    m_text = buildContent(this, text, false, m_width, m_icon);
}

void HintBox::changeEvent(QEvent* event)
{
    // Qt passes the state on to the children already; naming the labels keeps
    // them in step also when one of them was switched on its own.
    if (event->type() == QEvent::EnabledChange)
        passEnabled(isEnabled(), m_text, m_icon);
    QWidget::changeEvent(event);
}
