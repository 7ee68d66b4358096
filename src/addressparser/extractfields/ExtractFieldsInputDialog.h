#pragma once

#include "ExtractFieldsLabelProvider.h"
#include "viewutils/TableHelper.h"
#include "viewutils/TableHelperContentProvider.h"
#include "viewutils/TripleHolder.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <memory>

class ExtractFieldsInputWizard;
class FieldComboCellEditor;
class PreferenceStore;
class QWidget;

/// The mapping table of the web-form wizard's last page with its buttons
/// New, Remove, AutoMap Fields and Clear Mapping. Rows are (name, mapped
/// ExtractorField* or nothing, example value or nothing). Finish adds the
/// names of the mapped rows as labels and saves all labels.
class ExtractFieldsInputDialog : public QObject, public TableHelperDialog {
public:
    ExtractFieldsInputDialog(ExtractFieldsInputWizard* wizard, QObject* parent = nullptr);
    ~ExtractFieldsInputDialog() override;

    /// Each mapped row with a name adds it to its field unless some field
    /// holds it already; then all 23 fields are written to the store.
    virtual void save();
    /// Replaces the rows (null empties the table), then refresh().
    virtual void setRows(const QList<TripleHolder>* rows);
    virtual QWidget* createContents(QWidget* parent);
    virtual bool hasMappedRow() const;
    virtual QTableView* getTable() const { return m_table.data(); }
    virtual QPushButton* getRemoveButton() const { return m_remove.data(); }
    virtual QList<TripleHolder>& getRows() { return m_rows; }
    /// AutoMap Fields and Clear Mapping follow whether rows exist; then the
    /// table's columns and rows are shown anew.
    virtual void refresh();
    virtual ExtractFieldsInputWizard* getWizard() const { return m_wizard; }
    virtual PreferenceStore* getPreferenceStore() const { return m_store; }
    virtual TableHelper* getTableHelper() const { return m_tableHelper.get(); }

    QPushButton* getNewButton() const { return m_new.data(); }
    QPushButton* getAutoMapButton() const { return m_autoMap.data(); }
    QPushButton* getClearButton() const { return m_clear.data(); }
    /// The field labels the New dialog offers, in field order.
    QStringList getFieldLabels() const { return m_fieldLabels; }

    // TableHelperDialog
    QStringList columnTitles() const override;
    const QList<TripleHolder>& mappingList() const override { return m_rows; }
    QAbstractItemModel* contentProvider() override { return m_content; }
    void resetProviderInput() override;
    const TableLabelProvider* labelProvider() const override { return &m_labels; }
    QVariantList fields() const override;
    QStringList fieldNames() const override;
    CellEditor* comboEditor(const QStringList& items) override;
    void choiceChanged() override;

    /// Forgets that the table read the labels in this run (for tests).
    static void resetLabelsReadForTesting();

private:
    ExtractFieldsInputWizard* m_wizard;
    PreferenceStore* m_store;
    QList<TripleHolder> m_rows;
    std::unique_ptr<TableHelper> m_tableHelper;
    TableHelperContentProvider* m_content;
    ExtractFieldsLabelProvider m_labels;
    std::unique_ptr<FieldComboCellEditor> m_combo;
    QPointer<QTableView> m_table;
    QPointer<QPushButton> m_new;
    QPointer<QPushButton> m_remove;
    QPointer<QPushButton> m_autoMap;
    QPointer<QPushButton> m_clear;
    QStringList m_fieldLabels;
};
