#pragma once

#include "ParserTestSupport.h"

#include "addressparser/parser/AddressRule.h"
#include "addressparser/parser/ParserServiceProviders.h"
#include "addressparser/parser/TextLines.h"
#include "util/HiddenTextDecoder.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include "TestSupport.h"
#include "util/AppLogger.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <memory>

namespace ruletest {

/// For tests that read what rule loading logged: the log goes to a file of
/// the test's own folder.
class LoggedRuleTest : public ::testing::Test {
protected:
    void SetUp() override { AppLogger::setLogFilePath(m_dir.filePath(QStringLiteral("file.log"))); }
    void TearDown() override { AppLogger::setLogFilePath(QString()); }
    QString logText() const
    {
        QFile f(m_dir.filePath(QStringLiteral("file.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    testsupport::ScopedWorkDir m_dir;
};

/// The stored form of a rule document: each line enciphered, CR LF between.
inline QString stored(const QStringList& plainLines)
{
    QStringList out;
    for (const QString& line : plainLines)
        out.append(HiddenTextDecoder::encode(line));
    return out.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

inline std::shared_ptr<const AddressRule> rule(const QString& pattern, const QString& iso = QStringLiteral("DE"),
                                               bool force = false, const QString& nr = QStringLiteral("1"))
{
    return std::make_shared<const AddressRule>(nr, iso, QStringLiteral(""),
                                               Regex::compileRule(pattern, Regex::IgnoreCase | Regex::MultiLine),
                                               force);
}

using parsertest::codes;
using parsertest::lines;

/// A program store with the parser's settings as a test needs them.
inline std::shared_ptr<PreferenceStore> installStore(bool guessState = true)
{
    ParserServiceProviders::install();
    auto store = std::make_shared<PreferenceStore>();
    store->setValue(QStringLiteral("parser.guess.state"), guessState);
    store->setValue(QStringLiteral("language"), QStringLiteral("de"));
    PreferenceStoreFile::setPreferenceStoreForTesting(store);
    return store;
}

} // namespace ruletest
