#pragma once

#include "addressparser/export/KeyValueTableCellModifier.h"

#include <QAbstractItemModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class AddressFieldHolder;
class KeyValueColumnListener;
class QAbstractItemView;
class QObject;
class QWidget;

/// The rows of a key/value panel as its view sees them: what both panels'
/// models share (rebuilding, repainting, the value edits).
class KeyValueRowModel : public QAbstractItemModel {
public:
    KeyValueRowModel(KeyValuePanel* panel, QObject* parent) : QAbstractItemModel(parent), m_panel(panel) {}
    /// The column properties as the header texts.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    /// All rows rebuilt from the panel's input.
    void reset();
    /// All top rows repainted after an edit.
    void updateAll();

protected:
    /// Hands an edit of a top row to the modifier; nothing leaves it.
    static bool applyEdit(KeyValueTableCellModifier& modifier, AddressFieldHolder* row, const QString& property,
                          const QVariant& value);
    QString property(int column) const { return m_panel->columnProperties().value(column); }

private:
    KeyValuePanel* m_panel;
};

/// The state both key/value panels share: the rows shown (the caller's own
/// objects, edited in place), the description above them and whether the
/// values may be edited.
class KeyValueEditorBase : public KeyValuePanel {
public:
    using Rows = QList<AddressFieldHolder*>;

    KeyValueEditorBase(QObject* owner, std::optional<Rows> input);
    /// The controls stay with their parent; they only lose their rows.
    ~KeyValueEditorBase() override;

    QObject* getOwner() const { return m_owner; }
    const std::optional<Rows>& getInput() const { return m_input; }
    /// Shows the rows anew; needs createControl first.
    void setInput(std::optional<Rows> input);
    bool isEditable() const override { return m_editable; }
    /// Takes effect at the next attempt to edit a cell.
    void setEditable(bool editable) { m_editable = editable; }
    QString getDescription() const { return m_description; }
    /// Read by createControl only; null leaves the label out.
    void setDescription(const QString& text) { m_description = text; }
    QStringList columnProperties() const override;

    /// Builds the controls into `parent`.
    virtual QWidget* createControl(QWidget* parent) = 0;
    /// Rebuilds all rows from the input and fits the Key column.
    void refresh();
    /// The table or tree; none before createControl.
    QAbstractItemView* getControl() const { return m_view; }
    QAbstractItemModel* getViewer() const { return m_model; }
    void updateCells() override;

    /// Hands back what it is given: a pass-through hook for a caller that
    /// wants one. The panel never calls it.
    QVariant identity(const QVariant& value) const { return value; }
    /// The listeners on the column headers, column 0 first (after createControl).
    const QList<std::shared_ptr<KeyValueColumnListener>>& getColumnListeners() const { return m_columnListeners; }

    /// The row at `index` of the input; null beside it.
    AddressFieldHolder* rowAt(int index) const;
    int rowCount() const { return m_input ? int(m_input->size()) : 0; }

protected:
    /// The view's look both panels share: single full-row selection,
    /// headers, 200-pixel columns, editing on click.
    static void setUpView(QAbstractItemView* view);
    /// Shows the model's rows in the view (two 200-pixel columns).
    void attach(QAbstractItemView* view, KeyValueRowModel* model);

private:
    QObject* m_owner;
    std::optional<Rows> m_input;
    QString m_description;
    bool m_editable = true;
    QPointer<QAbstractItemView> m_view;
    QPointer<KeyValueRowModel> m_model;
    QList<std::shared_ptr<KeyValueColumnListener>> m_columnListeners;
};
