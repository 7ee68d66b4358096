#pragma once

#include "ListTableSupport.h"
#include "lists/KlickTelViewRow.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTableWidget>

class DataInputTarget;
class KlickTelInputPage;
class QWidget;

/// Column texts of the comma list's rows; an absent value shows "".
class KlickTelTableLabelProvider {
public:
    static QString columnText(const KlickTelViewRow& row, int column);
};

// Every list table shows its page's rows the same way.
using KlickTelViewContentProvider = ListTableContentProvider<KlickTelViewRow>;

/// The table of a comma list copied from the telephone directory program
/// (Name, Street, City, Tel). Pasted text replaces it; choosing a row hands
/// it to the main view.
class KlickTelTableView : public QObject {
    Q_OBJECT
public:
    explicit KlickTelTableView(KlickTelInputPage* page);

    QTableWidget* createTable(DataInputTarget* dataInput, QWidget* parent);
    void refresh();
    void clear();
    /// Loads the text (null counts as "") and selects the first row, which
    /// is not parsed.
    void setText(const QString& text);
    /// Replaces the rows by the lines of the text (at most 100, after a
    /// dialog). Does not refresh.
    void loadText(const QString& text);
    QTableWidget* getTable() const { return m_table; }

private:
    KlickTelInputPage* m_page;
    QPointer<QTableWidget> m_table;
};
