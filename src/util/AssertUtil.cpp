#include "AssertUtil.h"

#include "KvException.h"

static QString orNull(const QString& s)
{
    return s.isNull() ? QStringLiteral("null") : s;
}

void AssertUtil::fail(const QString& message)
{
    throw IllegalStateException(QStringLiteral("Assertion failed: ") + orNull(message));
}

void AssertUtil::isTrue(bool condition, const QString& message)
{
    if (!condition)
        fail(message);
}

void AssertUtil::failNull(const QString& name)
{
    fail(QStringLiteral("Value of ") + orNull(name) + QStringLiteral(" is null."));
}

void AssertUtil::isNotNull(const QString& value, const QString& name)
{
    if (value.isNull())
        failNull(name);
}

void AssertUtil::isNotNull(const QVariant& value, const QString& name)
{
    if (!value.isValid() || value.isNull())
        failNull(name);
}

void AssertUtil::assertEquals(const QString& first, const QString& second, const QString& firstLabel,
                              const QString& secondLabel)
{
    const bool equal = first.isNull() ? second.isNull() : (!second.isNull() && first == second);
    if (!equal)
        fail(QStringLiteral("Values not equal, ") + orNull(firstLabel) + QStringLiteral(" '") + orNull(first)
             + QStringLiteral("', ") + orNull(secondLabel) + QStringLiteral(" '") + orNull(second) + QStringLiteral("'"));
}

void AssertUtil::assertEquals(const QVariant& first, const QVariant& second, const QString& firstLabel,
                              const QString& secondLabel)
{
    const bool firstAbsent = !first.isValid() || first.isNull();
    const bool secondAbsent = !second.isValid() || second.isNull();
    const bool equal = firstAbsent ? secondAbsent : (!secondAbsent && first == second);
    if (!equal)
        fail(QStringLiteral("Values not equal, ") + orNull(firstLabel) + QStringLiteral(" '")
             + (firstAbsent ? QStringLiteral("null") : first.toString()) + QStringLiteral("', ") + orNull(secondLabel)
             + QStringLiteral(" '") + (secondAbsent ? QStringLiteral("null") : second.toString()) + QStringLiteral("'"));
}
