/*
 * Keeps one status line in step with a remembered message and type. createControl builds the
 * widgets, setMessage fills them, and clear hides them while leaving their contents in place.
 * setMessage compares the new message with what the widgets still hold, so an unchanged line is
 * shown again without being rewritten.
 */
#include "viewutils/MessagePanel.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace {

QPixmap imageFor(int type)
{
    QStyle::StandardPixmap which;
    switch (type) {
    case MessagePanel::INFORMATION: which = QStyle::SP_MessageBoxInformation; break;
    case MessagePanel::WARNING: which = QStyle::SP_MessageBoxWarning; break;
    case MessagePanel::ERROR: which = QStyle::SP_MessageBoxCritical; break;
    default: return QPixmap();
    }
    return QApplication::style()->standardIcon(which).pixmap(16, 16);
}

// Folds every type without an icon into NONE, so that two such types, say 0 and 7, count as the
// same picture.
int imageKind(int type)
{
    return type >= MessagePanel::INFORMATION && type <= MessagePanel::ERROR ? type : MessagePanel::NONE;
}

} // namespace

QString MessagePanel::shortenText(const QString& text, const QLineEdit& control)
{
    // Keeps 8 pixels in reserve: a contents width of 108 leaves 100 for the text. With no room at
    // all the text is returned whole.
    const int width = control.contentsRect().width() - 8;
    if (text.isEmpty() || width <= 0)
        return text;
    return control.fontMetrics().elidedText(text, Qt::ElideMiddle, width);
}

// Going through setMessage shortens the kept message again for the field's present width.
void MessagePanel::refresh()
{
    if (m_message.isNull())
        clear();
    else
        setMessage(m_message, m_messageType);
}

void MessagePanel::createControl(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    auto* grid = new QGridLayout(composite);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(5);
    auto* image = new QLabel(composite);
    image->setPixmap(imageFor(INFORMATION));
    grid->addWidget(image, 0, 0, Qt::AlignVCenter);
    auto* text = new QLineEdit(composite);
    text->setReadOnly(true);
    text->setText(QStringLiteral(""));
    grid->addWidget(text, 0, 1);
    grid->setColumnStretch(1, 1);
    if (parent && parent->layout())
        parent->layout()->addWidget(composite);
    composite->setVisible(true);
    m_composite = composite;
    m_imageLabel = image;
    m_messageText = text;
    // Matches the icon set above; setMessage relies on this to know which picture the label holds.
    m_shownType = INFORMATION;
}

void MessagePanel::setMessage(const QString& message, int type)
{
    // Without a control the message is not remembered either, so createControl has to come first.
    if (!m_composite)
        return;
    m_composite->setVisible(true);
    const QString shortened = shortenText(message, *m_messageText);
    // The tool tip holds the full message, which the shortened text cannot prove equal. Comparing
    // the shortened text as well catches a field whose width has changed.
    const bool alreadyShown = m_messageText->toolTip() == message && m_shownType == imageKind(type)
        && m_messageText->text() == shortened;
    // Kept in both cases: after clear the same message may still be on the
    // line, and a refresh must not take it away again.
    m_message = message;
    m_messageType = type;
    if (alreadyShown)
        return;
    m_imageLabel->setPixmap(imageFor(type));
    m_shownType = imageKind(type);
    m_messageText->setText(shortened);
    m_messageText->setToolTip(message);
}

void MessagePanel::setLayoutData(const QSizePolicy& policy)
{
    if (m_composite)
        m_composite->setSizePolicy(policy);
}

void MessagePanel::clear()
{
    if (m_composite)
        m_composite->setVisible(false);
    m_message = QString();
    m_messageType = NONE;
}
