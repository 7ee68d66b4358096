#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

/// Precondition checks. A failed check raises IllegalStateException with a
/// text beginning "Assertion failed: "; nothing is logged here.
class AssertUtil {
public:
    [[noreturn]] static void fail(const QString& message);
    static void isTrue(bool condition, const QString& message);

    /// "Value of " + name + " is null." when the value is absent.
    static void isNotNull(const QString& value, const QString& name);
    static void isNotNull(const QVariant& value, const QString& name);
    template <typename T>
    static void isNotNull(const T* value, const QString& name)
    {
        if (!value)
            failNull(name);
    }
    template <typename T>
    static void isNotNull(const std::shared_ptr<T>& value, const QString& name)
    {
        if (!value)
            failNull(name);
    }
    template <typename T>
    static void isNotNull(const std::optional<T>& value, const QString& name)
    {
        if (!value)
            failNull(name);
    }

    /// Passes when both are absent, or when first is present and equals second.
    static void assertEquals(const QString& first, const QString& second, const QString& firstLabel,
                             const QString& secondLabel);
    static void assertEquals(const QVariant& first, const QVariant& second, const QString& firstLabel,
                             const QString& secondLabel);

private:
    [[noreturn]] static void failNull(const QString& name);
};
