#pragma once

#include <QString>
#include <QVariant>

/// How targets are registered: by key and target class name.
class ApplicationRegistration {
public:
    virtual ~ApplicationRegistration() = default;
    /// At error level; a null text is logged as "null".
    virtual void log(const QString& text) = 0;
    virtual void addNamedClass(const QString& key, const QString& targetClass) = 0;
    virtual void removeApplication(const QString& key) = 0;
    virtual void addApplication(const QString& key, const QString& targetClass, const QVariant& parameter) = 0;
    virtual void addApplication(const QString& key, const QString& targetClass) = 0;
    virtual void addClass(const QString& targetClass) = 0;
};
