#pragma once

#include "addressparser/model/UserDefinedField.h"
#include "RowLabelProvider.h"
#include "viewutils/CheckboxCellEditor.h"
#include "viewutils/SwitchableCellEditor.h"
#include "viewutils/TableViewer.h"
#include "viewutils/TextCellEditor.h"

#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <memory>

class UserDefinedFieldCellModifier;
class UserDefinedFieldPreferencePage;
template <typename Row>
class RowListModel;

/// The table of the field definitions page: Active, Case Sensitive, Name,
/// Pattern and Default Value of each definition of the page's list.
class UserDefinedFieldTable {
public:
    explicit UserDefinedFieldTable(UserDefinedFieldPreferencePage* page);
    ~UserDefinedFieldTable();

    QTableView* createControl(QWidget* parent);
    /// Shows the page's list again, all rows rebuilt.
    void refresh();
    /// Repaints the cells after a definition changed in place.
    void refreshCells();
    QTableView* getViewer() const { return m_table.data(); }
    TableViewer* getTableViewer() const { return m_viewer.data(); }
    UserDefinedFieldPreferencePage* getPage() const { return m_page; }
    QStringList columnProperties() const { return m_properties; }
    SwitchableCellEditor& defaultValueEditor() { return m_editor; }
    UserDefinedFieldCellModifier* modifier() const { return m_modifier.get(); }

    /// The Default Value cell: the default when it is free text or one of
    /// the pick-list values, else empty.
    static QString defaultValueLabel(const UserDefinedField& field);
    static QString cellText(const UserDefinedField& field, int column);

private:
    UserDefinedFieldPreferencePage* m_page;
    QStringList m_properties;
    SwitchableCellEditor m_editor;
    CheckboxCellEditor m_activeEditor;
    CheckboxCellEditor m_caseEditor;
    TextCellEditor m_nameEditor;
    TextCellEditor m_patternEditor;
    RowLabelProvider<UserDefinedField> m_labels;
    QPointer<TableViewer> m_viewer;
    std::unique_ptr<UserDefinedFieldCellModifier> m_modifier;
    QPointer<QTableView> m_table;
    QPointer<RowListModel<UserDefinedField>> m_model;
};
