#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <QLineEdit>
class QWidget;

/// The fields of one of the user's own addresses (General, Address and
/// Communication groups of line edits), read from and written to the
/// record's XML text. The business form has company, job title and the work
/// phone; the private form has the home phone instead.
class AddressEditorPanel {
public:
    enum class Kind { Business, Private };

    explicit AddressEditorPanel(Kind kind = Kind::Business);
    virtual ~AddressEditorPanel() = default;

    /// The XML text of a record holding the fields' texts (trimmed; the
    /// street with line breaks and tabs as blanks; the country through the
    /// record's country setter).
    QString toXml() const;
    QWidget* createContents(QWidget* parent);
    /// Fills the fields from a record's XML text; a null or empty text
    /// changes nothing.
    void setXml(const QString& xml);
    void clear();

    QWidget* createGeneralGroup(QWidget* parent);
    QWidget* createAddressGroup(QWidget* parent);
    QWidget* createCommunicationGroup(QWidget* parent);

    Kind kind() const { return m_kind; }
    /// The record keys this panel has a field for, in form order.
    QStringList fieldKeys() const;
    /// The field of a record key; null when the panel has none.
    QLineEdit* field(const QString& key) const;

private:
    QLineEdit* newField(QWidget* parent, const QString& key);

    Kind m_kind;
    QHash<QString, QPointer<QLineEdit>> m_fields;
};
