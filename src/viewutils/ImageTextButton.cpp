/*
 * Draws icon and label into one pixmap and shows it as the icon of an inner QPushButton. The image
 * and text last set are kept, so a change of either redraws from both. Without an image the label
 * goes to the button as ordinary text. Clicks on the inner button are passed on as the wrapper's
 * own signal.
 */
#include "viewutils/ImageTextButton.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>

namespace {
// Half of a non-negative value, rounded up: 3 and 4 both give 2.
int halfUp(int value)
{
    return (value + 1) / 2;
}
} // namespace

// Two pixels separate icon and text and two more follow the text. A 16x16 icon with a 40x13 text
// gives a 60x16 picture with the text at (18, 2); with a 40x20 text the picture stays 60x16, the
// icon sits at (0, 2) and the text at (18, 0).
ImageTextButton::Layout ImageTextButton::computeLayout(const QSize& icon, const QSize& text)
{
    Layout layout;
    layout.picture = QSize(icon.width() + 4 + text.width(), icon.height());
    if (text.height() < icon.height()) {
        layout.iconPos = QPoint(0, 0);
        layout.textPos = QPoint(icon.width() + 2, halfUp(icon.height() - text.height()));
    } else {
        layout.iconPos = QPoint(0, halfUp(text.height() - icon.height()));
        layout.textPos = QPoint(icon.width() + 2, 0);
    }
    return layout;
}

ImageTextButton::ImageTextButton(QWidget* parent)
    : QWidget(parent)
    , m_button(new QPushButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, &ImageTextButton::clicked);
}

void ImageTextButton::setImage(const QPixmap& image)
{
    m_image = image;
    if (image.isNull()) {
        m_button->setIcon(QIcon());
        showPlainText();
    } else if (!m_text.isEmpty()) {
        renderImage(image, m_text);
    } else {
        m_rendered = QPixmap();
        m_button->setIcon(QIcon(image));
        m_button->setIconSize(image.size());
    }
}

void ImageTextButton::setText(const QString& text)
{
    m_text = text;
    if (!m_image.isNull())
        renderImage(m_image, text);
    else
        showPlainText();
}

void ImageTextButton::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    m_button->setEnabled(enabled);
}

void ImageTextButton::showPlainText()
{
    m_rendered = QPixmap();
    m_button->setText(m_text);
}

void ImageTextButton::renderImage(const QPixmap& image, const QString& text)
{
    if (image.isNull()) {
        showPlainText();
        return;
    }
    // The inner button shows only the picture; the label lives in it.
    m_button->setText(QString());
    const QFont font = m_button->font();
    const QFontMetrics metrics(font);
    const QSize textSize = text.isEmpty() ? QSize(0, 0) : metrics.size(Qt::TextShowMnemonic, text);
    // Logical size: a 32x32 pixmap with ratio 2 counts as 16x16, the size at which drawPixmap
    // paints it.
    const QSize iconSize = image.size() / image.devicePixelRatio();
    const Layout layout = computeLayout(iconSize, textSize);

    // Start from a transparent pixmap so that only icon and label are painted
    // and the button's styling shows around them.
    QPixmap picture(layout.picture.expandedTo(QSize(1, 1)));
    picture.fill(Qt::transparent);
    {
        // The inner block ends the painter before the picture is copied below; a pixmap should not
        // be copied while it is painted on.
        QPainter painter(&picture);
        painter.drawPixmap(layout.iconPos, image);
        if (!text.isEmpty()) {
            painter.setFont(font);
            painter.setPen(m_button->palette().color(QPalette::ButtonText));
            painter.drawText(QRect(layout.textPos, textSize), Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignTop,
                             text);
        }
    }
    m_rendered = picture;
    m_button->setIcon(QIcon(m_rendered));
    m_button->setIconSize(m_rendered.size());
}
