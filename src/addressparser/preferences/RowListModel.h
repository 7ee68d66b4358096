#pragma once

#include "viewutils/ListContentProvider.h"
#include "viewutils/UiHelper.h"

#include <QIcon>
#include <QStringList>
#include <functional>

/// The rows of a settings list table: the caller's list, one text per cell,
/// header texts and tooltips, and optionally a picture in place of the
/// first header's text.
template <typename Row>
class RowListModel : public ListContentProvider<Row> {
public:
    using CellText = std::function<QString(const Row&, int column)>;

    RowListModel(QStringList headers, QStringList tooltips, CellText text, QObject* parent)
        : ListContentProvider<Row>(int(headers.size()), parent), m_headers(std::move(headers)),
          m_tooltips(std::move(tooltips)), m_text(std::move(text))
    {
    }
    void setHeaderImage(const QString& image) { m_headerImage = image; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= m_headers.size())
            return ListContentProvider<Row>::headerData(section, orientation, role);
        if (role == Qt::DisplayRole)
            return section == 0 && !m_headerImage.isEmpty() ? QString() : m_headers.at(section);
        if (role == Qt::ToolTipRole)
            return m_tooltips.value(section);
        if (role == Qt::DecorationRole && section == 0 && !m_headerImage.isEmpty())
            return QIcon(UiHelper::getImage(m_headerImage));
        return QVariant();
    }
protected:
    QString cellText(const Row& row, int column) const override { return m_text ? m_text(row, column) : QString(); }

private:
    QStringList m_headers;
    QStringList m_tooltips;
    CellText m_text;
    QString m_headerImage;
};
