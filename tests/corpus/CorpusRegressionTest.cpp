// Golden-data regression over the project's own address texts
// (regression.jsonl). Every expected field must come out as written, except
// the fields known_gaps.txt lists as not yet recognised; fields under
// "absent" must stay empty. A gap that starts to pass is reported so the
// list can shrink. KARVEX_CORPUS_WRITE_GAPS=FILE writes the current gaps.
#include "addressparser/model/AddressVO.h"
#include "addressparser/parser/ParseController.h"
#include "util/JavaString.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include "ParserTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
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
    QString source;
};

QList<CorpusCase> loadCases(const char* name = "regression.jsonl")
{
    QList<CorpusCase> cases;
    QFile f(corpusFile(name));
    if (!f.open(QIODevice::ReadOnly))
        return cases;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        if (line.isEmpty())
            continue;
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        CorpusCase c{o.value("id").toString(), o.value("variant").toString(), o.value("text").toString(),
                     o.value("expect").toObject(), {}, o.value("source").toString()};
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

// A field of the world set is right when it equals one of its expected
// values once case, runs of blanks and the kind of dash are set aside.
QString looseForm(const QString& value)
{
    QString out = value;
    for (QChar& c : out)
        if (c.unicode() >= 0x2010 && c.unicode() <= 0x2015)
            c = QLatin1Char('-');
    return out.simplified().toCaseFolded();
}

bool matchesOneOf(const QString& got, const QJsonValue& want)
{
    const QJsonArray wants = want.isArray() ? want.toArray() : QJsonArray{want};
    for (const QJsonValue& w : wants)
        if (!got.isNull() && looseForm(got) == looseForm(w.toString()))
            return true;
    return false;
}

// The formatted postal addresses of many countries (world.jsonl), each on
// its lines and joined on one line. Recognition there is measured, not
// required field by field: the share of right fields of each writing must
// not fall below what the parser reached when the floor was set, and no
// field the text does not give may be filled.
TEST(CorpusRegression, WorldAddressesStayAboveTheirFloor)
{
    testsupport::ScopedWorkDir dir;
    const auto store = parsertest::installWholeParseStore();
    ParseController controller(store.get());
    controller.setApplyFormats(false);
    store->setValue(QStringLiteral("parser.international.active"), true);

    const QList<CorpusCase> cases = loadCases("world.jsonl");
    ASSERT_GE(cases.size(), 200) << "corpus/world.jsonl not found or incomplete";
    struct Tally {
        int right = 0;
        int total = 0;
    };
    QMap<QString, Tally> bySource;
    QStringList filled;
    for (const CorpusCase& c : cases) {
        AddressVO record;
        record.setInputText(c.text);
        controller.run(&record, nullptr);
        Tally& t = bySource[c.source];
        for (auto it = c.expect.begin(); it != c.expect.end(); ++it) {
            ++t.total;
            t.right += matchesOneOf(record.getField(it.key()), it.value()) ? 1 : 0;
        }
        for (const QString& field : c.absent)
            if (!JavaString::trim(record.getField(field)).isEmpty())
                filled << c.id + QLatin1Char(' ') + field + QStringLiteral(": \"") + record.getField(field) + '"';
    }
    PreferenceStoreFile::setPreferenceStoreForTesting(nullptr);

    // per mille of the fields right when the floor was set, less a margin
    const QMap<QString, int> floors{{QStringLiteral("world-lines"), 965}, {QStringLiteral("world-oneline"), 955}};
    for (auto it = floors.begin(); it != floors.end(); ++it) {
        const Tally t = bySource.value(it.key());
        ASSERT_GT(t.total, 0) << "no blocks of " << it.key().toStdString();
        const int perMille = int(1000LL * t.right / t.total);
        std::printf("world %s: %d/%d fields right\n", qPrintable(it.key()), t.right, t.total);
        EXPECT_GE(perMille, it.value()) << it.key().toStdString() << ": " << t.right << "/" << t.total;
    }
    EXPECT_TRUE(filled.isEmpty()) << "fields filled that the text does not give:\n"
                                  << filled.join(QLatin1Char('\n')).toStdString();
}

} // namespace
