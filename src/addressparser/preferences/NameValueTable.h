#pragma once

#include "addressparser/model/FieldEntry.h"
#include "addressparser/model/UserDefinedFieldRegistry.h"
#include "viewutils/NameValueTableHost.h"
#include "viewutils/SwitchableCellEditor.h"
#include "viewutils/TableViewer.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QTableView>
#include <memory>
#include <optional>

class ItemViewRowViewer;
template <typename Entry>
class NameValueCellModifier;
template <typename Entry>
class NameValueLabelProvider;
class PreferenceStore;
class TableColumnSorter;
class TableRowDragSourceListener;
class TableRowDropAdapter;
template <typename Entry>
class NameValueTableContentProvider;
template <typename Entry>
class NameValueRowAccessor;

/// A two-column table of name/value rows whose values can be edited (a
/// drop-down for a name with a pick list), dragged out as text and dropped
/// onto. It shows the user-defined field values of the record on screen.
class NameValueTable : public UserDefinedFieldPanel, public NameValueTableHost {
public:
    explicit NameValueTable(PreferenceStore* store);
    ~NameValueTable() override;

    /// Builds the table into parent (filling it) and returns the control.
    QTableView* createControl(QWidget* parent);
    /// Replaces the rows; with none the parent is hidden, else shown.
    void setEntries(const std::optional<QList<FieldEntry>>& rows);
    /// Name -> pick list (the values are the choices).
    void setPickLists(const QList<UserFieldPair>& pairs);
    QList<FieldEntry> getEntries() const { return m_rows; }
    /// Shows the rows again (in place while their number is unchanged, so
    /// an editor may commit through it).
    void refresh() override;
    /// Repaints the cells after a row changed in place (safe while an
    /// editor commits, unlike refresh).
    void refreshCells();
    const QHash<QString, QList<FieldEntry>>& getMap() const { return m_map; }
    QTableView* getViewer() const { return m_table.data(); }
    TableViewer* getTableViewer() const { return m_viewer.data(); }
    SwitchableCellEditor& valueEditor() { return m_editor; }
    PreferenceStore* getStore() const { return m_store; }

    // UserDefinedFieldPanel: as setEntries, and the table is switched off
    // while it holds no rows.
    void setRows(const std::optional<QList<FieldEntry>>& rows) override;
    QList<FieldEntry> getRows() const override { return getEntries(); }
    void setPicklists(const QList<UserFieldPair>& pairs) override { setPickLists(pairs); }
    bool isDisposed() const override { return m_table.isNull(); }

    // NameValueTableHost: the pick-list values of a name.
    QStringList getAllowedValues(const QString& name) const override;
    QStringList columnProperties() const override { return m_properties; }

private:
    QList<FieldEntry> m_rows;
    // The number of rows the model last announced.
    qsizetype m_shownRows = -1;
    QHash<QString, QList<FieldEntry>> m_map;
    PreferenceStore* m_store;
    QPointer<QWidget> m_parent;
    QPointer<QTableView> m_table;
    QPointer<NameValueTableContentProvider<FieldEntry>> m_provider;
    QPointer<TableViewer> m_viewer;
    std::unique_ptr<NameValueLabelProvider<FieldEntry>> m_labels;
    SwitchableCellEditor m_editor;
    QStringList m_properties;
    std::unique_ptr<NameValueCellModifier<FieldEntry>> m_modifier;
    std::unique_ptr<ItemViewRowViewer> m_rowViewer;
    std::unique_ptr<NameValueRowAccessor<FieldEntry>> m_accessor;
    std::unique_ptr<TableRowDragSourceListener> m_drag;
};
