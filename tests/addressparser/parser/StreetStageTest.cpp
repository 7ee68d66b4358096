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
