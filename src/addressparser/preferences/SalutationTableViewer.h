/*
 * Declares the holder of the table's parts: the helpers are plain members, while the widgets and
 * the model are made by createControl and owned by Qt parents.
 */
#pragma once

#include "SalutationCellModifier.h"
#include "util/StringPair.h"

#include "SalutationContentProvider.h"
#include "SalutationLabelProvider.h"
#include "viewutils/TableViewer.h"
#include "viewutils/TextCellEditor.h"

#include <QPointer>
#include <QStringList>
#include <QTableView>

class SalutationPreferencePage;

/// The table of the salutation page: salutation and title of each pair.
class SalutationTableViewer {
public:
    explicit SalutationTableViewer(SalutationPreferencePage* page);
    ~SalutationTableViewer();

    // Builds the table under the parent and returns it; getViewer gives null before this.
    QTableView* createControl(QWidget* parent);
    /// Shows the page's list again, all rows rebuilt.
    void refresh();
    void refreshCells();
    QTableView* getViewer() const { return m_table.data(); }
    TableViewer* getTableViewer() const { return m_viewer.data(); }
    // The column titles, which also serve as property names: the modifier takes a name's position
    // here as its column.
    QStringList columnProperties() const { return m_properties; }
    SalutationCellModifier& modifier() { return m_modifier; }


private:
    SalutationPreferencePage* m_page;
    QStringList m_properties;
    SalutationCellModifier m_modifier{this};
    TextCellEditor m_salutationEditor;
    TextCellEditor m_titleEditor;
    SalutationLabelProvider m_labels;
    // QPointers, because a parent widget can delete these before this object goes.
    QPointer<TableViewer> m_viewer;
    QPointer<QTableView> m_table;
    QPointer<SalutationContentProvider> m_model;
};
