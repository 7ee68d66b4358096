// Golden-data regression over the project's own address texts
// (regression.jsonl). Every expected field must come out as written, except
// the fields known_gaps.txt lists as not yet recognised; fields under
// "absent" must stay empty. A gap that starts to pass is reported so the
// list can shrink. KARVEX_CORPUS_WRITE_GAPS=FILE writes the current gaps.
#include "addressparser/model/AddressVO.h"
#include "addressparser/parser/ParseController.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include "ParserTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTextStream>

namespace {

// The data lie next to this source; the build names the folder.
QString corpusFile(const char* name)
{
    return QStringLiteral(KARVEX_CORPUS_DIR "/") + QLatin1String(name);
}

struct CorpusCase {
    QString id;
    QString variant;
    QString text;
    QJsonObject expect;
    QStringList absent;
};

QList<CorpusCase> loadCases()
{
    QList<CorpusCase> cases;
    QFile f(corpusFile("regression.jsonl"));
    if (!f.open(QIODevice::ReadOnly))
        return cases;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        if (line.isEmpty())
            continue;
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        CorpusCase c{o.value("id").toString(), o.value("variant").toString(), o.value("text").toString(),
                     o.value("expect").toObject(), {}};
        for (const QJsonValue& v : o.value("absent").toArray())
            c.absent << v.toString();
        cases << c;
    }
    return cases;
}

QSet<QString> loadGaps()
{
    QSet<QString> gaps;
    QFile f(corpusFile("known_gaps.txt"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return gaps;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            gaps.insert(line);
    }
    return gaps;
}

TEST(CorpusRegression, EveryRecognisedFieldStaysRight)
{
    testsupport::ScopedWorkDir dir;
    const auto store = parsertest::installWholeParseStore();
    ParseController controller(store.get());
    controller.setApplyFormats(false);

    const QList<CorpusCase> cases = loadCases();
    ASSERT_FALSE(cases.isEmpty()) << "corpus/regression.jsonl not found or empty";
    const QSet<QString> gaps = loadGaps();
    QStringList failures, fixed, currentGaps;
    int right = 0, total = 0;
    for (const CorpusCase& c : cases) {
        store->setValue(QStringLiteral("parser.international.active"), c.variant == QLatin1String("intl"));
        AddressVO record;
        record.setInputText(c.text);
        controller.run(&record, nullptr);
        for (auto it = c.expect.begin(); it != c.expect.end(); ++it) {
            const QString want = it.value().toString();
            const QString got = record.getField(it.key());
            const QString key = c.id + QLatin1Char(' ') + it.key();
            ++total;
            if (got == want) {
                ++right;
                if (gaps.contains(key))
                    fixed << key;
                continue;
            }
            currentGaps << key;
            if (!gaps.contains(key))
                failures << QStringLiteral("%1: %2\n    expected: \"%3\"\n    got:      %4")
                                .arg(c.id, it.key(), want, got.isNull() ? QStringLiteral("(absent)") : "\"" + got + "\"");
        }
        for (const QString& field : c.absent) {
            const QString got = record.getField(field);
            if (!got.isNull())
                failures << QStringLiteral("%1: %2\n    expected: (absent)\n    got:      \"%3\"").arg(c.id, field, got);
        }
    }
    PreferenceStoreFile::setPreferenceStoreForTesting(nullptr);

    const QByteArray out = qgetenv("KARVEX_CORPUS_WRITE_GAPS");
    if (!out.isEmpty()) {
        QFile f(QString::fromLocal8Bit(out));
        if (f.open(QIODevice::WriteOnly | QIODevice::Text)) {
            QTextStream s(&f);
            s << "# Fields of regression.jsonl the parser does not recognise yet (id field).\n";
            for (const QString& g : currentGaps)
                s << g << "\n";
        }
    }
    std::printf("corpus: %d/%d expected fields right\n", right, total);
    if (!fixed.isEmpty())
        std::printf("now right, remove from known_gaps.txt:\n  %s\n", qPrintable(fixed.join("\n  ")));
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " field(s) no longer right:\n"
                                    << failures.join(QLatin1Char('\n')).toStdString();
}

} // namespace
