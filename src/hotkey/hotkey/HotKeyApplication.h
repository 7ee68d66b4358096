#pragma once

#include <QMetaType>
#include <QString>

/// One hot key of one application as the settings hold it: names, not codes.
/// Absent texts are null QStrings and stay distinct from empty ones (the
/// preference page stores empty names for "nothing chosen").
class HotKeyApplication {
public:
    HotKeyApplication() = default;
    HotKeyApplication(const QString& application, const QString& modifier, const QString& key, bool enabled)
        : m_application(application), m_key(key), m_modifier(modifier), m_enabled(enabled)
    {
    }

    QString getApplication() const { return m_application; }
    void setApplication(const QString& application) { m_application = application; }
    QString getKey() const { return m_key; }
    void setKey(const QString& key) { m_key = key; }
    QString getModifier() const { return m_modifier; }
    void setModifier(const QString& modifier) { m_modifier = modifier; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    /// All four fields equal; a null text equals only a null text.
    bool operator==(const HotKeyApplication& other) const;
    bool operator!=(const HotKeyApplication& other) const { return !(*this == other); }
    /// 31-based hash over application, enabled, key, modifier (stable across
    /// runs, unlike qHash).
    qint32 hashCode() const;

private:
    QString m_application;
    QString m_key;
    QString m_modifier;
    bool m_enabled = false;
};

Q_DECLARE_METATYPE(HotKeyApplication)
