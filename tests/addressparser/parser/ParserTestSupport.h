#pragma once

#include "addressparser/parser/ParserServiceProviders.h"
#include "addressparser/parser/ParserStep.h"
#include "addressparser/parser/TextLines.h"
#include "util/AppLogger.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace parsertest {

/// An absent text as "-", so a table can expect null and "" apart.
inline QString show(const QString& s)
{
    return s.isNull() ? QStringLiteral("-") : s;
}

/// Lines of the texts, the first ones classified with the codes given.
inline std::shared_ptr<TextLines> lines(const QStringList& texts, const QList<int>& codes = {})
{
    auto l = std::make_shared<TextLines>();
    l->setLines(texts);
    for (int i = 0; i < codes.size() && i < l->size(); ++i)
        l->setCode(l->getLine(i), codes[i]);
    return l;
}

inline QList<int> codes(const TextLines& l)
{
    QList<int> out;
    for (int i = 0; i < l.size(); ++i)
        out.append(l.getLine(i)->getCode());
    return out;
}

/// For tests that run steps under the time limit: the log goes to a file of
/// the test's own folder, and whatever time policy a test sets is undone.
class TimedStepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppLogger::setLogFilePath(m_dir.filePath("file.log"));
        AppLogger::setConsoleEnabled(false);
    }
    void TearDown() override
    {
        ParserStep::resetTimeLimitPolicy();
        AppLogger::setLogFilePath(QString());
    }
    QString logPath() const { return m_dir.filePath("file.log"); }
    testsupport::ScopedWorkDir m_dir;
};

/// The settings of a whole parse as the main view runs it (German user,
/// automatic part separator), installed as the program's store together
/// with the parser's services.
inline std::shared_ptr<PreferenceStore> installWholeParseStore()
{
    ParserServiceProviders::install();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto store = std::make_shared<PreferenceStore>();
    store->setValue(QStringLiteral("language"), QStringLiteral("de"));
    store->setValue(QStringLiteral("parser.part_separator"), QStringLiteral("<AUTO>"));
    store->setValue(QStringLiteral("parser.flat_table"), false);
    PreferenceStoreFile::setPreferenceStoreForTesting(store);
    return store;
}

} // namespace parsertest
