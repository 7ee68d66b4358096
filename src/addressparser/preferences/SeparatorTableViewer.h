/*
 * Declares the holder of the separator table: it owns the editor, labels and modifier as members
 * and only watches the widgets and model that Qt parents own.
 */
#pragma once

#include "SeparatorCellModifier.h"
#include "viewutils/SingleFieldHolder.h"

#include "SeparatorLabelProvider.h"
#include "SeparatorListContentProvider.h"
#include "viewutils/TableViewer.h"
#include "viewutils/TextCellEditor.h"

#include <QPointer>
#include <QTableView>

class SeparatorPreferencePage;

/// The one-column table of the separator page.
class SeparatorTableViewer {
public:
    explicit SeparatorTableViewer(SeparatorPreferencePage* page);
    ~SeparatorTableViewer();

    QTableView* createControl(QWidget* parent);
    // Hands the page's list to the model again; needed after entries are added or removed.
    void refresh();
    void refreshCells();
    QTableView* getViewer() const { return m_table.data(); }
    TableViewer* getTableViewer() const { return m_viewer.data(); }
    // The column title, which is also the property name that modify compares with.
    QString valueProperty() const { return m_property; }
    SeparatorCellModifier& modifier() { return m_modifier; }

private:
    SeparatorPreferencePage* m_page;
    QString m_property;
    SeparatorCellModifier m_modifier{this};
    TextCellEditor m_valueEditor;
    SeparatorLabelProvider m_labels;
    // Null before createControl and after Qt has deleted the object.
    QPointer<TableViewer> m_viewer;
    QPointer<QTableView> m_table;
    QPointer<SeparatorListContentProvider> m_model;
};
