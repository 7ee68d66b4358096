#pragma once

#include "viewutils/RowElement.h"
#include "viewutils/TableLabelProvider.h"
#include "viewutils/UiHelper.h"

#include <QSet>
#include <functional>

/// Cell texts of a settings list table from a function of the row, and the
/// "checked.gif" / "unchecked.gif" pictures for its flag columns.
template <typename Row>
class RowLabelProvider : public TableLabelProvider {
public:
    using Text = std::function<QString(const Row&, int column)>;
    using Flag = std::function<bool(const Row&, int column)>;

    /// flagColumns show the picture of flag(row, column) and no text.
    RowLabelProvider(Text text, QSet<int> flagColumns = {}, Flag flag = {})
        : m_text(std::move(text)), m_flagColumns(std::move(flagColumns)), m_flag(std::move(flag))
    {
    }

    QString getColumnText(const QVariant& element, int column) const override
    {
        const Row* row = RowElement::rowOf<Row>(element, "list row");
        if (row == nullptr || m_flagColumns.contains(column))
            return QString();
        return m_text(*row, column);
    }
    QPixmap getColumnImage(const QVariant& element, int column) const override
    {
        const Row* row = RowElement::rowOf<Row>(element, "list row");
        if (row == nullptr || !m_flagColumns.contains(column) || !m_flag)
            return QPixmap();
        return UiHelper::getImage(m_flag(*row, column) ? QStringLiteral("checked.gif") : QStringLiteral("unchecked.gif"));
    }

private:
    Text m_text;
    QSet<int> m_flagColumns;
    Flag m_flag;
};
