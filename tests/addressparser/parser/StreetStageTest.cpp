#include "addressparser/model/AddressVO.h"
#include "addressparser/parser/AddressParserStages.h"
#include "addressparser/parser/ParserStep.h"
#include "util/AppLogger.h"

#include "RuleTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <atomic>
#include <thread>

namespace {

/// Holds a worker at its second line until released, so a pass over these
/// lines is still running when its time is up. Only workers are held.
class HeldLines : public TextLines {
public:
    explicit HeldLines(std::shared_ptr<StepCompletion> gone) : m_gone(std::move(gone)) {}
    ~HeldLines() override { m_gone->markFinished(); }
    ClassifiedLine* getLine(int index) const override
    {
        if (index == 1 && std::this_thread::get_id() != m_owner) {
            reached.markFinished();
            release.waitFor(10000);
        }
        return TextLines::getLine(index);
    }
    mutable StepCompletion reached;
    mutable StepCompletion release;

private:
    std::shared_ptr<StepCompletion> m_gone;
    std::thread::id m_owner = std::this_thread::get_id();
};

class StreetStageParser : public AddressParserStages {
public:
    void runStages() override {}
    void sequenceFailed(const std::exception*) override {}
    void runStreetOn(AddressVO* record, std::shared_ptr<TextLines> lines)
    {
        beginParse(nullptr, nullptr, record);
        m_lines = std::move(lines);
        parseStreet();
    }
    /// Both street stages as the German-speaking parser runs them.
    void runBothPassesOn(AddressVO* record, std::shared_ptr<TextLines> lines, bool firstPass = true)
    {
        beginParse(nullptr, nullptr, record);
        m_lines = std::move(lines);
        if (firstPass)
            parseStreet();
        parseStreetAgain();
    }
};

class StreetStageTest : public parsertest::TimedStepTest {};

} // namespace

TEST_F(StreetStageTest, KilledFirstPassIsAbandonedAndSecondPassStartsAfresh)
{
    auto gone = std::make_shared<StepCompletion>();
    auto held = std::make_shared<HeldLines>(gone);
    held->setLines({QStringLiteral("Hauptstr. 5"), QStringLiteral("Nebenweg 2")});
    std::weak_ptr<TextLines> heldRef = held;

    // The first pass has classified line 0 and taken its street when its time
    // runs out; the second pass is given all the time it needs.
    testsupport::ManualClock clock;
    std::atomic<int> waits{0};
    TimeLimitPolicy policy;
    policy.limitMs = policy.pollMs;
    policy.clock = [&clock] { return clock.nowMs(); };
    policy.wait = [&](StepCompletion& completion, qint64 ms) {
        if (++waits == 1) {
            held->reached.waitFor(10000);
            clock.advance(ms);
            return false;
        }
        return completion.waitFor(10000);
    };
    ParserStep::setTimeLimitPolicy(policy);

    AddressVO record;
    StreetStageParser parser;
    parser.runStreetOn(&record, held);

    // The second pass ran on a restored copy: it found line 0 again, and began
    // with empty results, so street 1 is not taken twice.
    const std::shared_ptr<TextLines> after = parser.lines();
    ASSERT_TRUE(after);
    EXPECT_NE(after.get(), held.get());
    EXPECT_EQ(ruletest::codes(*after), (QList<int>{ClassifiedLine::Street, ClassifiedLine::Street}));
    EXPECT_EQ(record.getStreet1(), QStringLiteral("Hauptstr."));
    EXPECT_EQ(record.getField(QStringLiteral("AddressVO_street1HouseNumber")), QStringLiteral("5"));
    EXPECT_EQ(record.getStreet2(), QStringLiteral("Nebenweg"));
    EXPECT_EQ(record.getField(QStringLiteral("AddressVO_street2HouseNumber")), QStringLiteral("2"));
    // What the abandoned pass did stays in the list it was given.
    EXPECT_EQ(ruletest::codes(*held), (QList<int>{ClassifiedLine::Street, ClassifiedLine::Undefined}));

    held->release.markFinished();
    held.reset();
    ASSERT_TRUE(gone->waitFor(10000)) << "the abandoned worker still holds its lines";
    EXPECT_TRUE(heldRef.expired());

    QFile log(m_dir.filePath("file.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()).count(QStringLiteral("Killed parser StreetRecognizer")), 1);
}

TEST_F(StreetStageTest, SecondPassTakesAStreetLineTheFirstPassMissed)
{
    // "Kirchbühl" carries no street word: only the whole-line form of the
    // second pass (name, then number) takes it.
    auto lines = std::make_shared<TextLines>();
    lines->setLines({QStringLiteral("Hans Meier"), QStringLiteral("Kirchbühl 4a"), QStringLiteral("Oberdorf 12")});
    AddressVO firstOnly;
    StreetStageParser first;
    first.runStreetOn(&firstOnly, lines);
    ASSERT_TRUE(firstOnly.getStreet1().isNull()) << "the first pass must miss the line for this test";

    AddressVO record;
    StreetStageParser parser;
    parser.runBothPassesOn(&record, lines);
    EXPECT_EQ(record.getStreet1(), QStringLiteral("Kirchbühl"));
    EXPECT_EQ(record.getField(QStringLiteral("AddressVO_street1HouseNumber")), QStringLiteral("4a"));
    EXPECT_EQ(record.getStreet2(), QStringLiteral("Oberdorf"));
    EXPECT_EQ(record.getField(QStringLiteral("AddressVO_street2HouseNumber")), QStringLiteral("12"));
    EXPECT_EQ(ruletest::codes(*parser.lines()),
              (QList<int>{ClassifiedLine::Undefined, ClassifiedLine::Street, ClassifiedLine::Street}));

    // A street already there: the second pass does not run at all.
    AddressVO known;
    known.setStreet1(QStringLiteral("Hauptstr."));
    auto fresh = std::make_shared<TextLines>();
    fresh->setLines({QStringLiteral("Kirchbühl 4a")});
    StreetStageParser skipped;
    skipped.runBothPassesOn(&known, fresh, false);
    EXPECT_EQ(ruletest::codes(*skipped.lines()), QList<int>{ClassifiedLine::Undefined});
    EXPECT_TRUE(known.getStreet2().isNull());
}

TEST_F(StreetStageTest, KilledSecondPassRestoresTheLinesAndCopiesNothing)
{
    auto gone = std::make_shared<StepCompletion>();
    auto held = std::make_shared<HeldLines>(gone);
    held->setLines({QStringLiteral("Kirchbühl 4"), QStringLiteral("Hans Meier")});
    testsupport::ManualClock clock;
    TimeLimitPolicy policy;
    policy.limitMs = policy.pollMs;
    policy.clock = [&clock] { return clock.nowMs(); };
    policy.wait = [&](StepCompletion&, qint64 ms) {
        held->reached.waitFor(10000);
        clock.advance(ms);
        return false;
    };
    ParserStep::setTimeLimitPolicy(policy);

    AddressVO record;
    StreetStageParser parser;
    parser.runBothPassesOn(&record, held, false);
    EXPECT_TRUE(record.getStreet1().isNull());
    const std::shared_ptr<TextLines> after = parser.lines();
    ASSERT_TRUE(after);
    EXPECT_NE(after.get(), held.get());
    EXPECT_EQ(ruletest::codes(*after), (QList<int>{ClassifiedLine::Undefined, ClassifiedLine::Undefined}));

    held->release.markFinished();
    held.reset();
    ASSERT_TRUE(gone->waitFor(10000)) << "the abandoned worker still holds its lines";
    QFile log(m_dir.filePath("file.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()).count(QStringLiteral("Killed parser StreetRecognizer")), 1);
}
