#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QWidget>

/// Push button whose icon and label are drawn together into one pixmap, so
/// they line up the same in every style; callers work on the wrapped button.
class ImageTextButton : public QWidget {
    Q_OBJECT
public:
    /// Where icon and text go in the combined picture.
    struct Layout {
        QSize picture;
        QPoint iconPos;
        QPoint textPos;
    };
    /// Picture width = icon width + 4 + text width, height = the icon's (a
    /// taller text is cut); the lower of the two is centred (rounded up).
    static Layout computeLayout(const QSize& icon, const QSize& text);

    explicit ImageTextButton(QWidget* parent = nullptr);

    QPushButton* getButton() const { return m_button; }
    QPixmap getImage() const { return m_image; }
    /// Keeps the icon and shows it with the label; a null icon shows the label alone.
    void setImage(const QPixmap& image);
    void setText(const QString& text);
    /// The label as the caller set it (kept even while the picture shows it).
    QString getText() const { return m_text; }
    /// The picture drawn from icon and label; null until the first drawing.
    QPixmap renderedImage() const { return m_rendered; }

    void setToolTip(const QString& text) { m_button->setToolTip(text); }
    QString toolTip() const { return m_button->toolTip(); }
    void setEnabled(bool enabled);

signals:
    void clicked();

private:
    void renderImage(const QPixmap& image, const QString& text);
    void showPlainText();

    QPushButton* m_button;
    QPixmap m_image;
    QPixmap m_rendered;
    QString m_text;
};
