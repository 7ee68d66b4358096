#include "util/AssertUtil.h"
#include "util/ErrorList.h"
#include "util/ExceptionMessages.h"
#include "util/ExceptionTextHelper.h"
#include "util/ExceptionTextHelperCopy.h"
#include "util/ExceptionTranslator.h"
#include "util/ExportException.h"
#include "util/KvException.h"
#include "util/Status.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

QString failureText(const std::function<void()>& f)
{
    try {
        f();
    } catch (const IllegalStateException& e) {
        return e.message();
    }
    return QStringLiteral("<passed>");
}

TEST(AssertUtil, FailureTexts)
{
    struct Case { std::function<void()> check; const char* text; };
    const Case cases[] = {
        {[] { AssertUtil::isNotNull(QString(), "filename"); }, "Assertion failed: Value of filename is null."},
        {[] { AssertUtil::isNotNull(static_cast<const int*>(nullptr), "ptr"); }, "Assertion failed: Value of ptr is null."},
        {[] { AssertUtil::isNotNull(QString(""), "empty is present"); }, "<passed>"},
        {[] { AssertUtil::isTrue(false, "status"); }, "Assertion failed: status"},
        {[] { AssertUtil::isTrue(true, "status"); }, "<passed>"},
        {[] { AssertUtil::fail("Value of x is null."); }, "Assertion failed: Value of x is null."},
        {[] { AssertUtil::assertEquals(QString(), QString(), "a", "b"); }, "<passed>"},
        {[] { AssertUtil::assertEquals(QString("x"), QString("x"), "a", "b"); }, "<passed>"},
        {[] { AssertUtil::assertEquals(QString("x"), QString("y"), "expected", "found"); },
         "Assertion failed: Values not equal, expected 'x', found 'y'"},
        {[] { AssertUtil::assertEquals(QString("x"), QString(), "expected", "found"); },
         "Assertion failed: Values not equal, expected 'x', found 'null'"},
        {[] { AssertUtil::assertEquals(QString(), QString(""), "expected", "found"); },
         "Assertion failed: Values not equal, expected 'null', found ''"},
        {[] { AssertUtil::assertEquals(QVariant(3), QVariant(4), "a", "b"); }, "Assertion failed: Values not equal, a '3', b '4'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(failureText(c.check), c.text);
}

// The second name must give exactly the same texts.
template <typename Helper>
class ExceptionTexts : public ::testing::Test {};
using ExceptionTextHelpers = ::testing::Types<ExceptionTextHelper, ExceptionTextHelperCopy>;
TYPED_TEST_SUITE(ExceptionTexts, ExceptionTextHelpers);

TYPED_TEST(ExceptionTexts, Texts)
{
    const QString prefix = "; nested exception is: \n\t";
    EXPECT_EQ(prefix.size(), 25);
    EXPECT_EQ(TypeParam::stripNestedPrefix(prefix + "disk full"), "disk full");
    EXPECT_EQ(TypeParam::stripNestedPrefix("x" + prefix + "y"), "x" + prefix + "y");
    EXPECT_TRUE(TypeParam::stripNestedPrefix(QString()).isNull());

    auto b = std::make_shared<IOException>("B");
    auto a = std::make_shared<RuntimeException>("A", b);
    EXPECT_EQ(TypeParam::messageChain(a), "A\n\nReason:\nB");
    auto noMessage = std::make_shared<IllegalStateException>(QString(), b);
    EXPECT_EQ(TypeParam::messageChain(noMessage), "IllegalStateException\n\nReason:\nB");
    EXPECT_EQ(TypeParam::messageChain(std::shared_ptr<const KvException>()), "");

    EXPECT_EQ(TypeParam::fullStackTrace(a.get()), "RuntimeException: A\nCaused by: IOException: B\n");
    EXPECT_EQ(TypeParam::fullStackTrace(nullptr), "");
    EXPECT_TRUE(TypeParam::messageWithTrace(QString(), a).startsWith("null\nRuntimeException: A\n"));

    // A failure made from its cause alone takes the cause's text form.
    EXPECT_EQ(RuntimeException(b).message(), "IOException: B");
}

TEST(ExceptionMessages, StatusTreeFromTheCauseChain)
{
    auto root = std::make_shared<IOException>("; nested exception is: \n\tdisk full");
    auto exportFailure = std::make_shared<ExportException>("Export failed", root);
    auto top = std::make_shared<RuntimeException>(QString(300, 'x'), exportFailure);
    const auto status = ExceptionMessages::getMessage(top);
    ASSERT_TRUE(status);
    EXPECT_LE(status->message().size(), 250);
    EXPECT_EQ(status->severity(), IStatus::ERROR);
    EXPECT_EQ(status->exception(), exportFailure);
    const auto children = status->children();
    ASSERT_EQ(children.size(), 3);
    EXPECT_EQ(children[0]->message(), "RuntimeException:" + QString(300, 'x'));
    EXPECT_EQ(children[1]->message(), "Export failed");
    EXPECT_EQ(children[2]->message(), "IOException:disk full");
    EXPECT_EQ(children[2]->severity(), IStatus::ERROR);
    EXPECT_EQ(ExceptionMessages::getMessage(nullptr), nullptr);
}

TEST(ExceptionTranslator, UserTexts)
{
    struct Case { std::shared_ptr<const KvException> failure; QString host; QString text; };
    const Case cases[] = {
        {std::make_shared<UnknownHostException>(" \t"), "gateway", "Unknown Host: gateway. Maybe there is a proxy problem."},
        {std::make_shared<UnknownHostException>(" proxy.lan\n"), "gateway", "Unknown Host: proxy.lan. Maybe there is a proxy problem."},
        {std::make_shared<MalformedURLException>("no protocol"), "", "Hostname corrupt. Please check the Preferences."},
        {std::make_shared<ConnectException>("refused"), "", "Cannot connect to Host. Maybe there is a proxy problem."},
        {std::make_shared<SSLException>("bad certificate"), "", "SSL-Exception:\nbad certificate"},
        {std::make_shared<ExportException>("own text"), "", "own text"},
        {std::make_shared<IOException>("plain"), "", "plain"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExceptionTranslator::translate(c.failure, c.host), c.text);
    EXPECT_TRUE(ExceptionTranslator::translate(std::make_shared<IOException>(), "").isNull());
}

TEST(ExceptionTranslator, RaisesAnExportFailureWithTheCause)
{
    struct Case {
        std::shared_ptr<const KvException> cause;
        const char* message;
    };
    const Case cases[] = {
        {std::make_shared<ConnectException>("refused"), "Cannot connect to Host. Maybe there is a proxy problem."},
        {std::make_shared<IOException>(), "IOException"},
    };
    for (const Case& c : cases) {
        bool raised = false;
        try {
            ExceptionTranslator::raiseTranslated(c.cause, "h");
        } catch (const ExportException& e) {
            raised = true;
            EXPECT_EQ(e.message(), c.message);
            EXPECT_EQ(e.cause(), c.cause);
        }
        EXPECT_TRUE(raised) << c.message;
    }
    EXPECT_EQ(ExportException(std::shared_ptr<const KvException>()).message(), "Error (1103)");
    // Made from a cause alone: the cause's message, not its text form.
    EXPECT_EQ(ExportException(std::make_shared<IOException>("boom")).message(), "boom");
    EXPECT_EQ(ExportException(std::make_shared<IOException>()).message(), "IOException");
}

TEST(Status, ErrorStatusAndComposite)
{
    const ErrorStatus error("x");
    EXPECT_TRUE(error.matches(4));
    EXPECT_TRUE(error.matches(6));
    EXPECT_FALSE(error.matches(3));
    EXPECT_FALSE(error.isOK());
    EXPECT_EQ(error.code(), 0);
    EXPECT_EQ(failureText([] { ErrorStatus status{QString()}; }), "Assertion failed: Value of message is null.");

    auto warning = std::make_shared<Status>(IStatus::WARNING, "p", 1, "w");
    auto err = std::make_shared<Status>(IStatus::ERROR, "p", 2, "e");
    CompositeStatus composite(IStatus::OK, "p", 0, "top", nullptr, {warning, err});
    EXPECT_EQ(composite.severity(), IStatus::ERROR);
    EXPECT_TRUE(composite.isMultiStatus());
    EXPECT_EQ(composite.toString(), "Status ERROR: p code=0 top null children=[Status WARNING: p code=1 w null "
                                    "Status ERROR: p code=2 e null]");

    CompositeStatus merged(IStatus::OK, QString(), 0, "m", nullptr);
    merged.merge(std::make_shared<CompositeStatus>(composite));
    merged.merge(std::make_shared<Status>(IStatus::INFO, "p", 0, "i"));
    EXPECT_EQ(merged.children().size(), 3);
    EXPECT_EQ(merged.severity(), IStatus::ERROR);
    EXPECT_EQ(failureText([&] { merged.add(nullptr); }), "Assertion failed: status");
    EXPECT_EQ(failureText([] { CompositeStatus(0, "p", 0, "m", nullptr, {nullptr}); }), "Assertion failed: child");
}

TEST(ErrorList, KeysJoinAndLimit)
{
    ErrorList list;
    EXPECT_EQ(list.toString(), "No Errors");
    EXPECT_FALSE(list.hasErrors());
    list.add("a");
    list.add("b");
    EXPECT_EQ(list.toString(), "a \nb");
    EXPECT_EQ(list.join(QString()), "ab");

    ErrorList keyed;
    keyed.setKey("Line 3");
    keyed.add("no zip code");
    EXPECT_EQ(keyed.getErrors(), QStringList{"Line 3: no zip code"});

    ErrorList bounded;
    for (int i = 1; i <= 60; ++i) {
        EXPECT_TRUE(bounded.add(QString::number(i)));
        EXPECT_EQ(bounded.size(), qMin(i, 51));
    }
    EXPECT_EQ(bounded.getErrors().last(), "51");

    ErrorList unbounded;
    unbounded.setLimit(-1);
    for (int i = 0; i < 200; ++i)
        unbounded.add("x");
    EXPECT_EQ(unbounded.size(), 200);
}

} // namespace
