#pragma once

#include "viewutils/TripleHolder.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QWidget>
#include <memory>

class ExtractFieldsInputWizard;
class PreferenceStore;
class TableHelper;

/// The mapping table of the web-form wizard's last page with its buttons
/// New, Remove, AutoMap Fields and Clear Mapping. Rows are (name, mapped
/// ExtractorField* or nothing, example value or nothing). Finish adds the
/// names of the mapped rows as labels and saves all labels.
class ExtractFieldsInputDialog : public QObject {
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
    /// table is refreshed.
    virtual void refresh();
    virtual ExtractFieldsInputWizard* getWizard() const { return m_wizard; }
    virtual PreferenceStore* getPreferenceStore() const { return m_store; }
    virtual TableHelper* getTableHelper() const { return m_tableHelper.get(); }

    QPushButton* getNewButton() const { return m_new.data(); }
    QPushButton* getAutoMapButton() const { return m_autoMap.data(); }
    QPushButton* getClearButton() const { return m_clear.data(); }
    /// The field labels the New dialog offers, in field order.
    QStringList getFieldLabels() const { return m_fieldLabels; }

private:
    ExtractFieldsInputWizard* m_wizard;
    PreferenceStore* m_store;
    QList<TripleHolder> m_rows;
    std::unique_ptr<TableHelper> m_tableHelper;
    QPointer<QTableView> m_table;
    QPointer<QPushButton> m_new;
    QPointer<QPushButton> m_remove;
    QPointer<QPushButton> m_autoMap;
    QPointer<QPushButton> m_clear;
    QStringList m_fieldLabels;
};
