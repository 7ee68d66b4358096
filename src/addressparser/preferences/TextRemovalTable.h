#pragma once

class QTableView;
class QWidget;
class TextRemovalPreferencePage;

/// The table part of the text removal page: Active, Case Sensitive and Text
/// of each entry of the page's list, with its editors and column sorters.
class TextRemovalTable {
public:
    explicit TextRemovalTable(TextRemovalPreferencePage* page) : m_page(page) {}

    /// Builds the table in `parent` and returns its control.
    QTableView* createControl(QWidget* parent);
    /// Shows the page's list again, all rows rebuilt.
    void refresh();

private:
    TextRemovalPreferencePage* m_page;
};
