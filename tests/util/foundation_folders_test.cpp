#include "util/ProgramFolders.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The pages beside the executable (build tree, unpacked copy) come first;
// an installed program finds them in <prefix>/share/karvex.
TEST(ProgramFoldersTest, PagesBesideTheProgramElseInTheInstalledShareFolder)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QDir root(prefix.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
    const QString bin = root.filePath(QStringLiteral("bin"));
    // Nothing anywhere: the program's own folder, where a build puts them.
    EXPECT_EQ(ProgramFolders::dataFolderFor(bin), bin);

    ASSERT_TRUE(root.mkpath(QStringLiteral("share/karvex/karvex-pages")));
    EXPECT_EQ(ProgramFolders::dataFolderFor(bin), root.filePath(QStringLiteral("share/karvex")));

    ASSERT_TRUE(root.mkpath(QStringLiteral("bin/karvex-pages")));
    EXPECT_EQ(ProgramFolders::dataFolderFor(bin), bin);
}

} // namespace
