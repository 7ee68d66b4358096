#pragma once

#include "SeparatorCellModifier.h"
#include "viewutils/SingleFieldHolder.h"

#include <QPointer>
#include <QTableView>

class SeparatorPreferencePage;
template <typename Row>
class RowListModel;

/// The one-column table of the separator page.
class SeparatorTableViewer {
public:
    explicit SeparatorTableViewer(SeparatorPreferencePage* page);
    ~SeparatorTableViewer();

    QTableView* createControl(QWidget* parent);
    void refresh();
    void refreshCells();
    QTableView* getViewer() const { return m_table.data(); }
    QString valueProperty() const { return m_property; }
    SeparatorCellModifier& modifier() { return m_modifier; }

private:
    SeparatorPreferencePage* m_page;
    QString m_property;
    SeparatorCellModifier m_modifier{this};
    QPointer<QTableView> m_table;
    QPointer<RowListModel<SingleFieldHolder>> m_model;
};
