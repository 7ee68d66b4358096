// The texts the user reads: every message bundle of the program in both
// languages, and the program's own pages.
#include "util/PropertiesReader.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Both are resource paths. The English one is found by searching, the German one is derived from
// its name and may not exist until a test has checked it.
struct BundlePair {
    QString english;
    QString german;
};

/// Every English bundle among the resources with its German sibling.
QList<BundlePair> bundlePairs()
{
    QList<BundlePair> pairs;
    // Walks the whole resource tree. The suffix test skips German files, as a name ending in
    // messages_de.properties does not end in messages.properties. The German name swaps the
    // ending: ":/a/messages.properties" loses its 11 last characters and becomes
    // ":/a/messages_de.properties".
    QDirIterator it(QStringLiteral(":/"), QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String("messages.properties")))
            pairs.append({path, path.chopped(int(qstrlen(".properties"))) + QStringLiteral("_de.properties")});
    }
    // A fixed order by path, so that the tests do not depend on the order in which the iterator
    // delivers the resources.
    std::sort(pairs.begin(), pairs.end(), [](const BundlePair& a, const BundlePair& b) { return a.english < b.english; });
    return pairs;
}

// A file that can't be opened gives an empty hash, just like a bundle without texts. Callers that
// must tell a missing bundle from an empty one have to check that themselves.
QHash<QString, QString> load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return PropertiesReader::load(file);
}

/// key -> value of every text of every bundle, tagged with the bundle.
QList<std::pair<QString, QString>> everyText()
{
    QList<std::pair<QString, QString>> texts;
    for (const BundlePair& pair : bundlePairs()) {
        for (const QString& path : {pair.english, pair.german}) {
            const QHash<QString, QString> bundle = load(path);
            // The tag is the path, a blank and the key, so that a failure message leads straight
            // to the entry.
            for (auto it = bundle.constBegin(); it != bundle.constEnd(); ++it)
                texts.append({path + QStringLiteral(" ") + it.key(), it.value()});
        }
    }
    return texts;
}

TEST(MessageBundlesTest, EveryKeyIsInBothLanguages)
{
    const QList<BundlePair> pairs = bundlePairs();
    // The main, UI-component, foundation, edition, export, vCard and hot-key bundles.
    ASSERT_GE(pairs.size(), 7);
    // Both directions are collected over all bundles before the one check at the end, so a single
    // run lists the full set of missing keys.
    QStringList missing;
    for (const BundlePair& pair : pairs) {
        ASSERT_TRUE(QFile::exists(pair.german)) << pair.german.toStdString() << " is missing";
        const QHash<QString, QString> english = load(pair.english);
        const QHash<QString, QString> german = load(pair.german);
        ASSERT_FALSE(english.isEmpty()) << pair.english.toStdString();
        for (auto it = english.constBegin(); it != english.constEnd(); ++it) {
            if (!german.contains(it.key()))
                missing.append(QStringLiteral("German lacks ") + it.key() + QStringLiteral(" (") + pair.german + ")");
        }
        for (auto it = german.constBegin(); it != german.constEnd(); ++it) {
            if (!english.contains(it.key()))
                missing.append(QStringLiteral("English lacks ") + it.key() + QStringLiteral(" (") + pair.english + ")");
        }
    }
    // QHash iterates in no fixed order; sorting keeps the report the same from run to run.
    // Comparing the joined text with "" makes a failure print the keys themselves.
    missing.sort();
    EXPECT_EQ(missing.join(QLatin1Char('\n')).toStdString(), "");
}

TEST(MessageBundlesTest, TextsHoldRealLineBreaksNotTheirDescription)
{
    // Matches a break that was written out in words and brackets, such as "(line break)", "(two
    // new lines)" or "(Zeilenumbruch)", in upper or lower case. The same words without brackets
    // are ordinary text and pass.
    static const QRegularExpression notation(
        QStringLiteral("\\((one |two |three )?(line ?breaks?|new ?lines?|tab|blank line|Zeilenumbruch)\\)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (const auto& [where, text] : everyText()) {
        if (notation.match(text).hasMatch())
            found.append(where);
    }
    EXPECT_EQ(found.join(QLatin1Char('\n')).toStdString(), "");
}

TEST(MessageBundlesTest, TheDescriptionsOfTheParserAndUserFieldPagesBreakTheirLines)
{
    const QHash<QString, QString> english = load(QStringLiteral(":/orv2/addressparser/res/messages.properties"));
    const QHash<QString, QString> german = load(QStringLiteral(":/orv2/addressparser/res/messages_de.properties"));
    EXPECT_TRUE(german.value(QStringLiteral("ParserSettingsPreferencePage_Active_Parser_Desc"))
                    .contains(QStringLiteral("festlegen,\nwelche Bereiche")));
    // The text must have exactly one blank line. QString::count also counts overlapping finds, so
    // three breaks in a row would already count as 2.
    for (const auto* bundle : {&english, &german}) {
        const QString text = bundle->value(QStringLiteral("UserDefinedFieldPreferencePage_Desc"));
        EXPECT_EQ(text.count(QStringLiteral("\n\n")), 1) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("\n\n\n")));
    }
}

TEST(MessageBundlesTest, TextsNameTheProductAsUsersSeeIt)
{
    QStringList found;
    for (const auto& [where, text] : everyText()) {
        // Bundle texts are searched in any letter case, stricter than the pages below, where the
        // lower-case spelling passes.
        if (text.contains(QStringLiteral("Karvex"), Qt::CaseInsensitive))
            found.append(where + QStringLiteral(": ") + text);
    }
    QDirIterator pages(QStringLiteral(KARVEX_PAGES_DIR), {QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int pageCount = 0;
    while (pages.hasNext()) {
        QFile page(pages.next());
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
        ++pageCount;
        const QString text = QString::fromUtf8(page.readAll());
        // File names in the text (karvex-dev, karvex-pages) are no product name.
        QString withoutFiles = text;
        // The pattern is case-sensitive: "karvex-dev" is cut out, while "Karvex-dev" stays in the
        // text and is reported.
        withoutFiles.remove(QRegularExpression(QStringLiteral("karvex-[a-z]+")));
        if (withoutFiles.contains(QStringLiteral("Karvex")))
            found.append(page.fileName());
    }
    // Guards the check below: with a wrong or empty directory the loop would never run and the
    // list of finds would be empty too.
    EXPECT_GE(pageCount, 30);
    EXPECT_EQ(found.join(QLatin1Char('\n')).toStdString(), "");
}

} // namespace
