#include "addressparser/parser/ParserStep.h"
#include "addressparser/parser/TextLines.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <atomic>
#include <chrono>
#include <pthread.h>
#include <thread>

namespace {

/// Holds its worker until released, as a step stuck on a bad input would.
class HoldingStep : public ParserStep {
public:
    HoldingStep() : ParserStep(nullptr) {}
    bool stopsWhenKilled() const override { return false; }
    void parse(TextLines&) override
    {
        while (!released.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::atomic<bool> released{false};
};

/// Records the name of the thread it ran on.
class NamingStep : public ParserStep {
public:
    NamingStep() : ParserStep(nullptr) {}
    bool stopsWhenKilled() const override { return false; }
    void parse(TextLines&) override
    {
        char name[32] = {};
        pthread_getname_np(pthread_self(), name, sizeof name);
        threadName = QString::fromLatin1(name);
        ran = true;
    }
    QString threadName;
    bool ran = false;
};

std::shared_ptr<TextLines> someLines()
{
    auto lines = std::make_shared<TextLines>();
    lines->setLines(QStringList{QStringLiteral("Anna Berg")});
    return lines;
}

} // namespace

// Workers are reused between steps; a step that keeps its worker busy must
// never make a later step wait for it.
TEST(ParserWorkers, LaterStepsRunWhileAnAbandonedStepHoldsItsWorker)
{
    TimeLimitPolicy policy;
    policy.limitMs = 50;
    ParserStep::setTimeLimitPolicy(policy);

    auto holding = std::make_shared<HoldingStep>();
    ParserStep::runWithTimeLimit(someLines(), holding);
    EXPECT_FALSE(holding->isCompleted());

    ParserStep::resetTimeLimitPolicy();
    for (int i = 0; i < 20; ++i) {
        auto step = std::make_shared<NamingStep>();
        ParserStep::runWithTimeLimit(someLines(), step);
        ASSERT_TRUE(step->isCompleted()) << "step " << i;
        ASSERT_TRUE(step->ran);
        EXPECT_EQ(step->threadName, QStringLiteral("Parser"));
    }
    holding->released = true;
}
