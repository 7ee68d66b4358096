#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>

class QIODevice;

/// Named settings with separate defaults, typed access and change
/// notification (the toolkit's preference store). Thread-safe: the GUI, the
/// parser workers and the hot-key thread share the one instance.
///
/// Getters return the saved value, else the default, else the type's default
/// default ("" / 0 / false). Setting a value equal to its default removes the
/// saved value, so defaults are never written to the file.
class PreferenceStore {
public:
    using Listener = std::function<void(const QString& key, const QString& oldValue, const QString& newValue)>;

    explicit PreferenceStore(const QString& fileName = QString());
    virtual ~PreferenceStore();

    bool contains(const QString& key) const;      // saved value or default
    bool isDefault(const QString& key) const;     // no saved value
    bool needsSaving() const;                     // the dirty flag
    QStringList preferenceNames() const;          // keys with saved values

    QString getString(const QString& key) const;
    int getInt(const QString& key) const;
    qint64 getLong(const QString& key) const;
    double getDouble(const QString& key) const;
    bool getBoolean(const QString& key) const;

    QString getDefaultString(const QString& key) const;
    int getDefaultInt(const QString& key) const;
    bool getDefaultBoolean(const QString& key) const;

    void setDefault(const QString& key, const QString& value);
    void setDefault(const QString& key, const char* value) { setDefault(key, QString::fromUtf8(value)); }
    void setDefault(const QString& key, int value);
    void setDefault(const QString& key, bool value);

    /// setValue and putValue throw IllegalArgumentException for a key the
    /// preference file could not give back (see keyRefusal).
    void setValue(const QString& key, const QString& value);
    void setValue(const QString& key, const char* value) { setValue(key, QString::fromUtf8(value)); }
    void setValue(const QString& key, int value);
    void setValue(const QString& key, bool value);
    void setToDefault(const QString& key);
    /// Stores a text value as it is, without comparing it with the default
    /// and without notifying listeners (marks the store dirty).
    void putValue(const QString& key, const QString& value);

    /// Returns an id for removeListener. Listeners are called after the change,
    /// on the thread that made it, without the store's lock held.
    int addListener(Listener listener);
    void removeListener(int id);

    /// Longest key the preference file keeps, in characters of the key
    /// itself (UTF-16 units), however many bytes its escaped form takes.
    static constexpr int kMaxKeyLength = 256;
    /// The entry a short file is padded with; the loader drops it.
    static constexpr const char* kFillerKey = "_win32";
    /// Why a value under `key` would not survive a save and a load; a null
    /// text when it would.
    static QString keyRefusal(const QString& key);

    QString fileName() const;
    void setFileName(const QString& fileName);

    /// The name start of the new file a save writes before it renames it
    /// over the old one: fileName + ".save-", then six random characters.
    static QString saveFilePrefix(const QString& fileName);

    /// Writes the store to its file / reads it from its file. Throw IOException.
    virtual void save();
    virtual void load();
    /// Stream forms; the base writes and reads plain properties text.
    virtual void save(QIODevice& out, const QString& header);
    virtual void load(QIODevice& in);

protected:
    /// Replaces all saved values (used by loaders); clears the dirty flag.
    void replaceValues(const QHash<QString, QString>& values);
    QHash<QString, QString> valuesSnapshot() const;
    void setDirty(bool dirty);

private:
    void notify(const QString& key, const QString& oldValue, const QString& newValue);

    mutable std::recursive_mutex m_mutex;
    QString m_fileName;
    QHash<QString, QString> m_values;
    QHash<QString, QString> m_defaults;
    bool m_dirty = false;
    int m_nextListenerId = 1;
    QList<QPair<int, Listener>> m_listeners;
};
