#pragma once

#include "AddressFieldHolder.h"

#include <QStringList>

/// A field holder that carries a list of texts besides its value.
class IdentifiedItemList : public AddressFieldHolder {
public:
    using AddressFieldHolder::AddressFieldHolder;

    const QStringList& getItems() const { return m_items; }
    void setItems(const QStringList& items) { m_items = items; }

    /// id + " [" + items joined with ", " + "]".
    QString toString() const override
    {
        QStringList shown;
        for (const QString& s : m_items)
            shown.append(s.isNull() ? QStringLiteral("null") : s);
        return (getId().isNull() ? QStringLiteral("null") : getId()) + QStringLiteral(" [") + shown.join(QStringLiteral(", ")) + QLatin1Char(']');
    }

private:
    QStringList m_items;
};
