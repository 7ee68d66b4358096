#pragma once

#include "DataInputTarget.h"
#include "lists/KlickTelViewRow.h"

#include <QList>
#include <QObject>
#include <memory>

class InputPageOwner;
class ListenerBase;
class KlickTelTableView;
class QTableWidget;
class QWidget;

/// The KlickTel input page: a data input whose captured or pasted text is a
/// comma list; every selected row is parsed at once.
class KlickTelInputPage : public QObject, public DataInputTarget {
    Q_OBJECT
public:
    explicit KlickTelInputPage(InputPageOwner* mainView, QObject* parent = nullptr);
    ~KlickTelInputPage() override;

    /// Builds the table into `parent` (a grid layout takes it two rows high).
    QTableWidget* createContents(QWidget* parent);
    QList<KlickTelViewRow>& getRows() { return m_rows; }
    void setText(const QString& text);
    void setCapturedText(const QString& text) override { setText(text); }
    void clear() override;
    void parseSelectedRow();
    KlickTelTableView* getTableView() const { return m_tableView.get(); }

private:
    InputPageOwner* m_mainView;
    QList<KlickTelViewRow> m_rows;
    std::unique_ptr<KlickTelTableView> m_tableView;
    std::shared_ptr<ListenerBase> m_selectionListener;
};
