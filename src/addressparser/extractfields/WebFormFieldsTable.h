#pragma once

#include <QPointer>
#include <QString>
#include <QTableView>
#include <QWidget>
#include <memory>

class ExtractFieldsDisplayDialog2;
class WebFormFieldsCellModifier;
class WebFormFieldsContentProvider;

/// The second label dialog's table: fields on the left, their labels on the
/// right, edited through a small text dialog.
class WebFormFieldsTable {
public:
    explicit WebFormFieldsTable(ExtractFieldsDisplayDialog2* dialog);
    ~WebFormFieldsTable();

    static QString fieldsTitle();
    static QString identifierTitle();

    QTableView* getViewer() const { return m_table.data(); }
    QTableView* createTable(QWidget* parent);
    /// Shows the dialog's rows anew.
    void refresh();
    WebFormFieldsCellModifier* getCellModifier() const { return m_modifier.get(); }
    WebFormFieldsContentProvider* getContentProvider() const { return m_content; }
    ExtractFieldsDisplayDialog2* getDialog() const { return m_dialog; }

private:
    QPointer<QTableView> m_table;
    WebFormFieldsContentProvider* m_content = nullptr;
    ExtractFieldsDisplayDialog2* m_dialog;
    std::unique_ptr<WebFormFieldsCellModifier> m_modifier;
};
