#include "addressparser/parser/ParserServiceProviders.h"
#include "addressparser/parser/ParserWarmUp.h"
#include "util/AppLogger.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

TEST(ParserWarmUp, SampleBlockSpeaksTheInterfaceLanguageAndNamesTheCountry)
{
    const QString german = ParserWarmUp::sampleBlock(QStringLiteral("FR"), QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(german.startsWith(QStringLiteral("Mit freundlichen Grüßen")));
    EXPECT_TRUE(german.contains(QStringLiteral("\nFrankreich\n")));
    const QString english =
        ParserWarmUp::sampleBlock(QStringLiteral("FR"), QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(english.startsWith(QStringLiteral("Best regards,")));
    EXPECT_TRUE(english.contains(QStringLiteral("\nFrance\n")));
    // An unknown code adds no country line.
    const QString unknown = ParserWarmUp::sampleBlock(QStringLiteral("QQ"), QLocale(QLocale::English));
    EXPECT_FALSE(unknown.contains(QStringLiteral("QQ")));
    // No code at all: the block as it comes from within the country, its
    // city line followed by the phone.
    const QString domestic = ParserWarmUp::sampleBlock(QString(), QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(domestic.contains(QStringLiteral("\n12345 Beispielstadt\nTel. "))) << domestic.toStdString();
    EXPECT_EQ(ParserWarmUp::likelyCountry().size(), 2);
}

TEST(ParserWarmUp, RunsOnceInTheBackgroundAndEnds)
{
    testsupport::ScopedWorkDir dir;
    AppLogger::setLogFilePath(dir.filePath(QStringLiteral("file.log")));
    ParserServiceProviders::install();
    auto store = std::make_shared<PreferenceStore>();
    store->setValue(QStringLiteral("language"), QStringLiteral("de"));
    PreferenceStoreFile::setPreferenceStoreForTesting(store);
    ParserWarmUp::start(store.get());
    ParserWarmUp::start(store.get());
    ASSERT_TRUE(ParserWarmUp::waitUntilDone(120000));
    ParserWarmUp::start(store.get());
    EXPECT_TRUE(ParserWarmUp::waitUntilDone(0));
    // Once per process: a repeated run of this test finds it done already
    // and logs nothing (no log file then).
    static bool ranBefore = false;
    QFile log(dir.filePath(QStringLiteral("file.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly) || ranBefore);
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_EQ(text.count(QStringLiteral("Parser ready after")), ranBefore ? 0 : 1) << text.toStdString();
    ranBefore = true;
    PreferenceStoreFile::setPreferenceStoreForTesting(nullptr);
    AppLogger::setLogFilePath(QString());
}
