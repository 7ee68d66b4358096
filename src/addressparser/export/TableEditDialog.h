#pragma once

#include "util/EmptyMarker.h"

#include <QDialog>
#include <QList>
#include <QVariant>

class QLabel;
class QTableView;
class TableEditModel;

/// A window that lists named rows, each with an Active check mark the user
/// switches with a click, before an export. Every switch goes straight into
/// the caller's rows; OK and Cancel only close (the caller tells them apart
/// by the result code).
class TableEditDialog : public QDialog {
    Q_OBJECT
public:
    TableEditDialog(QWidget* parent, QList<EmptyMarker*> input);
    ~TableEditDialog() override;

    /// Builds the window's contents once; showing the window does it too.
    void create();
    void setVisible(bool visible) override;

    /// Rebuilds the rows from the input and fits the Active column.
    void refresh();
    const QList<EmptyMarker*>& getInput() const { return m_input; }
    /// Needs the contents (call it while the window is open).
    void setInput(QList<EmptyMarker*> input);
    /// Shown only when the contents are built later.
    void setDescription(const QString& text) { m_description = text; }
    QString getDescription() const { return m_description; }
    /// Hands back what it is given: a pass-through hook for a caller that
    /// wants one. The dialog never calls it.
    QVariant identity(const QVariant& value) const { return value; }
    QTableView* getTable() const { return m_table; }
    TableEditModel* getViewer() const { return m_model; }
    QLabel* descriptionLabel() const { return m_label; }

private:
    void createDialogArea();

    QList<EmptyMarker*> m_input;
    QTableView* m_table = nullptr;
    QString m_description;
    TableEditModel* m_model = nullptr;
    QLabel* m_label = nullptr;
};
