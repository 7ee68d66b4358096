/*
 * Checks how the button lays out, draws and falls back between an icon with a label, an icon alone
 * and a label alone. The static layout calculation is tested first with plain sizes. The widget
 * tests then set text and image in different orders and compare the rendered picture with the icon
 * and text held by the inner button.
 */
#include "viewutils/ImageTextButton.h"
#include "viewutils/UiHelper.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

struct LayoutCase {
    QSize icon;
    QSize text;
    QSize picture;
    QPoint iconPos;
    QPoint textPos;
};

TEST(ImageTextButtonTest, LayoutCentresTheLowerPart)
{
    // Both parts are centred by halved heights in whole numbers. For an icon 16 high and text 13
    // high the text starts at 16/2 - 13/2 = 8 - 6 = 2, where (16 - 13)/2 would give 1. The width
    // is icon + 4 + text, with the text starting 2 past the icon.
    const LayoutCase cases[] = {
        {QSize(16, 16), QSize(40, 13), QSize(60, 16), QPoint(0, 0), QPoint(18, 2)},
        {QSize(16, 16), QSize(40, 20), QSize(60, 16), QPoint(0, 2), QPoint(18, 0)},
        {QSize(16, 16), QSize(0, 0), QSize(20, 16), QPoint(0, 0), QPoint(18, 8)},
    };
    for (const LayoutCase& c : cases) {
        const ImageTextButton::Layout layout = ImageTextButton::computeLayout(c.icon, c.text);
        EXPECT_EQ(layout.picture, c.picture);
        EXPECT_EQ(layout.iconPos, c.iconPos);
        EXPECT_EQ(layout.textPos, c.textPos);
    }
}

TEST(ImageTextButtonTest, DrawsIconAndTextAlsoAfterSecondImage)
{
    ImageTextButton button;
    const QPixmap stop = UiHelper::getImage(QStringLiteral("stop.gif"));
    const QPixmap data = UiHelper::getImage(QStringLiteral("data.gif"));
    // With TextShowMnemonic the ampersand is not measured, so the width is that of "Stop" with its
    // mnemonic.
    const int textWidth = QFontMetrics(button.getButton()->font()).size(Qt::TextShowMnemonic, "&Stop").width();

    button.setText(QStringLiteral("&Stop"));
    button.setImage(stop);
    ASSERT_FALSE(button.renderedImage().isNull());
    EXPECT_EQ(button.renderedImage().size(), QSize(16 + 4 + textWidth, 16));
    // The label is now part of the picture, so the inner button's own text must be empty or it
    // would show twice.
    EXPECT_EQ(button.getButton()->text(), QStringLiteral(""));
    EXPECT_EQ(button.getText(), QStringLiteral("&Stop"));

    button.setImage(data); // the label survives a new icon
    EXPECT_EQ(button.renderedImage().size(), QSize(16 + 4 + textWidth, 16));

    // A pixmap's cache key changes with its content, so a different key shows that even an
    // unchanged text draws a new picture.
    const qint64 before = button.renderedImage().cacheKey();
    button.setText(QStringLiteral("&Stop"));
    EXPECT_NE(button.renderedImage().cacheKey(), before); // one live picture, replaced

    // A null image removes the icon and hands the label back to the inner button as ordinary text.
    button.setImage(QPixmap());
    EXPECT_TRUE(button.getButton()->icon().isNull());
    EXPECT_EQ(button.getButton()->text(), QStringLiteral("&Stop"));
}

TEST(ImageTextButtonTest, IconWithoutTextShowsIconAlone)
{
    ImageTextButton button;
    const QPixmap stop = UiHelper::getImage(QStringLiteral("stop.gif"));
    button.setImage(stop);
    EXPECT_TRUE(button.renderedImage().isNull());
    EXPECT_FALSE(button.getButton()->icon().isNull());
    button.setEnabled(false);
    EXPECT_FALSE(button.getButton()->isEnabled());
}

} // namespace
