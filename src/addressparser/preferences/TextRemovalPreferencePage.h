/*
 * Ties together the parts of the text removal page: the entry list, the modifier and editors that
 * change it, the labels that draw it and the table built over them. The table part, a friend,
 * fills m_viewer, m_table and m_model when the contents are created, so their getters return null
 * before that. The parts reach each other through plain pointers to this page or its members, so
 * the page must outlive them.
 */
#pragma once

#include "ParserPageBase.h"
#include "TextRemovalCellModifier.h"
#include "TextRemovalTable.h"
#include "TextRemovalTableListener.h"
#include "RowLabelProvider.h"
#include "addressparser/model/TextRemovalSettings.h"
#include "viewutils/CheckboxCellEditor.h"
#include "viewutils/TextCellEditor.h"
#include "viewutils/TableViewer.h"

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <memory>

template <typename Row>
class RowListModel;

/// The page of the texts removed from the input before it is parsed.
class TextRemovalPreferencePage : public ParserPageBase {
public:
    // New is enabled up to 499 entries and disabled from 500 on; addEntry itself does not check.
    static constexpr int MAX_ENTRIES = 500;

    TextRemovalPreferencePage();
    ~TextRemovalPreferencePage() override;

    bool performOk() override;
    QString helpPage() const override { return QStringLiteral("pref_stoptext.htm"); }

    // Changes made through the reference show only after refresh() or refreshCells().
    QList<TextRemovalSettings>& getList() { return m_list; }
    QTableView* getTable() const { return m_table.data(); }
    TableViewer* getTableViewer() const { return m_viewer.data(); }
    QPushButton* newButton() const { return m_new.data(); }
    QPushButton* removeButton() const { return m_remove.data(); }
    QStringList columnProperties() const { return m_properties; }
    TextRemovalCellModifier& modifier() { return m_modifier; }

    /// New with the typed text, kept as typed.
    void addEntry(const QString& text);
    void removeSelected();
    void newPressed();
    /// Shows the list again, all rows rebuilt.
    void refresh();
    void refreshCells();

protected:
    QWidget* createContents(QWidget* parent) override;

private:
    friend class TextRemovalTable; // builds the table over the page's list and parts
    void updateNewButton();

    QList<TextRemovalSettings> m_list;
    // Must stay above m_modifier, whose initializer copies it; members are initialized in
    // declaration order.
    QStringList m_properties;
    TextRemovalCellModifier m_modifier;
    TextRemovalTableListener m_headerListener{this};
    CheckboxCellEditor m_activeEditor;
    CheckboxCellEditor m_caseEditor;
    TextCellEditor m_textEditor;
    RowLabelProvider<TextRemovalSettings> m_labels;
    QPointer<TableViewer> m_viewer;
    QPointer<QTableView> m_table;
    QPointer<RowListModel<TextRemovalSettings>> m_model;
    QPointer<QPushButton> m_new;
    QPointer<QPushButton> m_remove;
    TextRemovalTable m_tablePart{this};
};
