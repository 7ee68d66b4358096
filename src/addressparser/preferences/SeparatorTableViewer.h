#pragma once

#include "SeparatorCellModifier.h"
#include "viewutils/SingleFieldHolder.h"

#include "RowLabelProvider.h"
#include "viewutils/TableViewer.h"
#include "viewutils/TextCellEditor.h"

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
    TableViewer* getTableViewer() const { return m_viewer.data(); }
    QString valueProperty() const { return m_property; }
    SeparatorCellModifier& modifier() { return m_modifier; }

private:
    SeparatorPreferencePage* m_page;
    QString m_property;
    SeparatorCellModifier m_modifier{this};
    TextCellEditor m_valueEditor;
    RowLabelProvider<SingleFieldHolder> m_labels;
    QPointer<TableViewer> m_viewer;
    QPointer<QTableView> m_table;
    QPointer<RowListModel<SingleFieldHolder>> m_model;
};
