#pragma once

#include "lists/KlickTelRow.h"

#include <QList>
#include <QObject>
#include <memory>

class InputPageOwner;
class KlickTelTable;
class QTableWidget;
class QWidget;

/// The exhibitor list page: its row list and the exhibitor table. It is no
/// data input; its table is filled by pasting a list address.
class KlickTelTablePage : public QObject {
    Q_OBJECT
public:
    explicit KlickTelTablePage(InputPageOwner* mainView, QObject* parent = nullptr);
    ~KlickTelTablePage() override;

    /// Builds the table into `parent` (a grid layout takes it two rows high).
    QTableWidget* createContents(QWidget* parent);
    QList<KlickTelRow>& getRows() { return m_rows; }
    /// The text is taken as the address of an exhibitor list.
    void setText(const QString& text);
    void clear();
    void parseSelectedRow();
    KlickTelTable* getKlickTelTable() const { return m_klickTelTable.get(); }

private:
    InputPageOwner* m_mainView;
    QList<KlickTelRow> m_rows;
    std::unique_ptr<KlickTelTable> m_klickTelTable;
};
