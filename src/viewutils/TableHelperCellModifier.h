#pragma once

#include "viewutils/CellModifier.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

/// What the cell modifier needs of the table builder that owns it.
class TableHelperHost {
public:
    virtual ~TableHelperHost() = default;
    /// The viewer's column properties, in column order (empty: none).
    virtual QStringList columnProperties() const = 0;
    virtual void refresh() = 0;
    /// Runs after the choice column of a row changed.
    virtual void choiceChanged() = 0;
};

/// Edits the rows of the three-column mapping tables (TripleHolder* in the
/// item data): column 0 a text, column 1 one of the choices (edited as its
/// combo index, 0 for none), column 2 read-only text.
class TableHelperCellModifier : public CellModifier {
public:
    /// `host` is not owned and must outlive the modifier.
    TableHelperCellModifier(QVariantList choices, TableHelperHost* host);

    bool canModify(const QVariant& element, const QString& property) const override;
    /// The cell's editor value (see the class comment); a row that is no
    /// TripleHolder raises ClassCastException.
    QVariant getValue(const QVariant& element, const QString& property) const override;
    /// Stores an edited value; a choice number beyond the choices raises
    /// IndexOutOfBoundsException. The viewer is refreshed afterwards.
    void modify(const QVariant& element, const QString& property, const QVariant& value) override;

    /// The column of `property` among the viewer's properties; -1 when absent.
    int columnOf(const QString& property) const;

private:
    QVariantList m_choices;
    TableHelperHost* m_host;
};
