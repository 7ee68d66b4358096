#pragma once

#include "ListTableSupport.h"
#include "ClipboardSupport.h"
#include "DataInputTarget.h"
#include "lists/KlickTelRow.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTableWidget>

class KlickTelTablePage;
class QWidget;

/// Column texts of the exhibitor table's rows; an absent column shows empty.
class KlickTelRowLabelProvider {
public:
    static QString columnText(const KlickTelRow& row, int column) { return row.column(column); }
};

// Every list table shows its page's rows the same way.
using KlickTelTableContentProvider = ListTableContentProvider<KlickTelRow>;

/// Keys of the exhibitor table: Ctrl+V takes the clipboard text as a list
/// address; Return and keypad Enter (consumed) parse the selected exhibitor.
class KlickTelPasteKeyListener : public PasteKeyListener {
public:
    KlickTelPasteKeyListener(DataInputTarget* listAddress, QTableWidget* table, std::function<void()> parseSelectedRow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_parseSelectedRow;
};

/// The table of a trade fair's exhibitors ("Col1" to "Col4"). A list address
/// pasted into it (Ctrl+V or the Clipboard item) loads the exhibitors; a
/// left-button press or Return hands the selected exhibitor to the main view.
class KlickTelTable : public QObject {
    Q_OBJECT
public:
    explicit KlickTelTable(KlickTelTablePage* page);

    QTableWidget* createTable(QWidget* parent);
    /// Shows the page's rows anew.
    void refresh();
    void clear();
    /// Replaces the rows by the "~#~" lines of the text (at most 250, after a
    /// dialog). Does not refresh.
    void loadText(const QString& text);
    /// Loads the exhibitors of the list page at `url` under a progress
    /// dialog (Cancel stops the load), then shows them with the first row
    /// selected; load failures are shown in one error dialog. A blank
    /// address only clears the table.
    void loadExhibitors(const QString& url);
    /// The clipboard's text taken as a list address.
    void pasteFromClipboard();
    void loadFromClipboard() { pasteFromClipboard(); }

    QTableWidget* getTable() const { return m_table; }
    KlickTelTablePage* getPage() const { return m_page; }

private:
    // Paste and Clipboard item hand their text here, as a list address.
    class ListAddressReceiver : public DataInputTarget {
    public:
        explicit ListAddressReceiver(KlickTelTable* table) : m_owner(table) {}
        void setCapturedText(const QString& text) override { m_owner->loadExhibitors(text); }
        void clear() override { m_owner->clear(); }

    private:
        KlickTelTable* m_owner;
    };

    KlickTelTablePage* m_page;
    QPointer<QTableWidget> m_table;
    ListAddressReceiver m_receiver{this};
};
