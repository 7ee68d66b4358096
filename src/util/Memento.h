#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class Memento;
using MementoPtr = std::shared_ptr<Memento>;

/// A node of a small XML settings document: named attributes, one text
/// value, typed children. Absent values are null QStrings / empty optionals.
class Memento {
public:
    virtual ~Memento() = default;
    virtual void putTextData(const QString& text) = 0;
    virtual QString getString(const QString& key) const = 0;
    virtual std::optional<int> getInteger(const QString& key) const = 0;
    virtual std::optional<float> getFloat(const QString& key) const = 0;
    virtual QList<MementoPtr> getChildren(const QString& type) const = 0;
    virtual MementoPtr getChild(const QString& type) const = 0;
    virtual void putString(const QString& key, const QString& value) = 0;
    virtual MementoPtr createChild(const QString& type) = 0;
    virtual void putMemento(const Memento& source) = 0;
    virtual QString getTextData() const = 0;
    virtual MementoPtr createChild(const QString& type, const QString& id) = 0;
    virtual void putInteger(const QString& key, int value) = 0;
    virtual void putFloat(const QString& key, float value) = 0;
    virtual QString getId() const = 0;
};
