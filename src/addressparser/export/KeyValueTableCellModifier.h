#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class AddressFieldHolder;

/// What the value editing needs of a key/value panel.
class KeyValuePanel {
public:
    virtual ~KeyValuePanel() = default;
    virtual bool isEditable() const = 0;
    /// The header texts, Key then Value, as the column keys.
    virtual QStringList columnProperties() const = 0;
    /// Shows the rows' current texts again.
    virtual void updateCells() = 0;
};

/// Edits the Value column of a key/value panel: the value trimmed, blanks
/// only leave the row without value. Every edit goes straight into the row.
class KeyValueTableCellModifier {
public:
    explicit KeyValueTableCellModifier(KeyValuePanel* panel) : m_panel(panel) {}
    virtual ~KeyValueTableCellModifier() = default;

    /// The column of `property`; -1 when it is none of the panel's.
    int columnOf(const QString& property) const;
    bool canModify(const AddressFieldHolder* row, const QString& property) const;
    QString getValue(const AddressFieldHolder* row, const QString& property) const;
    /// Writes a text into the Value column; the panel is updated afterwards
    /// in every case.
    void modify(AddressFieldHolder* row, const QString& property, const QVariant& value);

private:
    KeyValuePanel* m_panel;
};

/// The tree panel edits its values by the same rules.
class KeyValueTreeCellModifier : public KeyValueTableCellModifier {
public:
    using KeyValueTableCellModifier::KeyValueTableCellModifier;
};
