#pragma once

#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <memory>

/// One message bundle: the most specific properties resource found for a
/// locale, with the less specific ones as its parents. Resources are named
/// base + "_" + language + "_" + country + ".properties", base + "_" +
/// language + ".properties" and base + ".properties".
class MessageBundle {
public:
    /// Loads the chain for `locale` below the resource path `basePath`
    /// (for example ":/orv2/util/messages"). Null when no resource exists;
    /// the failure is then written to `loggerClass`'s logger.
    static std::shared_ptr<const MessageBundle> load(const QString& basePath, const QLocale& locale,
                                                     const QString& loggerClass);

    /// The text of `key` in the chain; null when no level holds it.
    QString find(const QString& key) const;
    /// Entries of the most specific level alone.
    const QHash<QString, QString>& entries() const { return m_levels.first(); }
    /// Resource paths of the chain, most specific first.
    const QStringList& resources() const { return m_resources; }

    /// The accessors' lookup rule: "!null!" for a null key, "!" + key + "!"
    /// for an absent bundle or a key found nowhere.
    static QString lookup(const std::shared_ptr<const MessageBundle>& bundle, const QString& key);
    static QString missingKeyText(const QString& key);

private:
    QList<QHash<QString, QString>> m_levels;
    QStringList m_resources;
};
