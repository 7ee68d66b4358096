#pragma once

#include <QString>

/// Describes one export target; ordered by name without regard to case.
class ApplicationDescriptor {
public:
    /// Asserts id, name, prefName and prefClass (in that order):
    /// "Assertion failed: Value of <field> is null.".
    ApplicationDescriptor(const QString& id, const QString& label, const QString& name, const QString& icon,
                          const QString& prefName, const QString& prefClass, bool available);

    QString toString() const { return m_id; }
    int hashCode() const;
    bool operator==(const ApplicationDescriptor& other) const;
    bool operator!=(const ApplicationDescriptor& other) const { return !(*this == other); }
    /// Names compared character by character, each folded to upper and then
    /// lower case; a prefix sorts first.
    int compareTo(const ApplicationDescriptor& other) const;
    bool operator<(const ApplicationDescriptor& other) const { return compareTo(other) < 0; }

    bool isAvailable() const { return m_available; }
    QString getPrefClass() const { return m_prefClass; }
    QString getPrefName() const { return m_prefName; }
    QString getName() const { return m_name; }
    QString getLabel() const { return m_label; }
    QString getId() const { return m_id; }
    QString getIcon() const { return m_icon; }

private:
    QString m_id;
    QString m_label;
    QString m_name;
    QString m_icon;
    QString m_prefName;
    QString m_prefClass;
    bool m_available;
};
