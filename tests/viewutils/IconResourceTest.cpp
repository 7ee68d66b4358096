#include "viewutils/ImageRegistry.h"
#include "viewutils/UiHelper.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Every picture the windows ask for is packaged and readable, so none of
// them falls back to the placeholder.
TEST(IconResourceTest, NamedPicturesArePackaged)
{
    const char* names[] = {"checked.gif", "unchecked.gif", "de.gif",  "en.gif",       "outlook.gif",
                           "ex1b.gif",    "kv_text.gif",   "kv_vtext.gif", "kvo_sl.gif", "kvo_sl.ico",
                           "kv_splash_sl_free.gif"};
    for (const char* name : names) {
        const QString path = QStringLiteral(":/icon/") + QString::fromLatin1(name);
        ASSERT_TRUE(QFile::exists(path)) << name;
        EXPECT_FALSE(QImage(path).isNull()) << name;
        EXPECT_FALSE(UiHelper::getImageDescriptor(QString::fromLatin1(name)).isMissing()) << name;
    }
}

} // namespace
