#pragma once

#include "ListTableSupport.h"
#include "viewutils/ListenerBase.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class AddressVO;
class DataInputTarget;
class QTableWidget;
class QWidget;
class VCardInputView;

/// One card of the vCard table: the record read from it and the four texts shown.
struct VCardTableRow {
    QString column1; // name, or the company when the card names nobody
    QString column2; // street line 1
    QString column3; // city
    QString column4; // country
    std::shared_ptr<AddressVO> record;
    VCardInputView* view = nullptr;

    static VCardTableRow of(std::shared_ptr<AddressVO> record, VCardInputView* view);
};

/// Column texts of the vCard table's rows; an absent value shows empty.
class VCardTableLabelProvider {
public:
    static QString columnText(const VCardTableRow& row, int column);
};

// Every list table shows its page's rows the same way.
using VCardTableContentProvider = ListTableContentProvider<VCardTableRow>;

/// The four-column table of the vCard input over the view's rows.
class VCardTable : public QObject {
    Q_OBJECT
public:
    explicit VCardTable(VCardInputView* view);

    QTableWidget* createControl(DataInputTarget* dataInput, QWidget* parent);
    /// Replaces the rows by the cards of the text; a text that is no readable
    /// vCard leaves the table empty (logged, nothing shown to the user).
    void loadCards(const QString& text);
    void refresh();
    void clear();
    QTableWidget* getControl() const { return m_table; }
    VCardInputView* getView() const { return m_view; }

private:
    VCardInputView* m_view;
    QPointer<QTableWidget> m_table;
};

class VCardTableClearListener : public ListenerBase {
public:
    explicit VCardTableClearListener(VCardTable* table) : m_table(table) {}

protected:
    void handle(const SelectionEvent&) override { m_table->clear(); }

private:
    VCardTable* m_table;
};

class VCardFileLoadListener : public ListenerBase {
public:
    VCardFileLoadListener(VCardInputView* view, QWidget* composite) : m_view(view), m_composite(composite) {}

protected:
    void handle(const SelectionEvent&) override;

private:
    VCardInputView* m_view;
    QWidget* m_composite;
};
