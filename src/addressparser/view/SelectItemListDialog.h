/*
 * Declares a dialog that keeps the state of each list in a Side record, apart from the widgets
 * that show it. Values set before the dialog is built serve as input, and the list and box
 * handlers update the same records, from which the selection and check getters report. The dialog
 * is also the host through which the right box's listener reads the tick and switches the right
 * list.
 */
#pragma once

#include "IdDialog.h"

#include "viewutils/SelectItemCheckListener.h"

#include <QCheckBox>
#include <QList>
#include <QListWidget>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <optional>

class SelectItemMenuEntry;

/// A left and a right pick list in one dialog; every list may carry a
/// title line, menu and box below it. Reports the line chosen on each side
/// and whether each box was ticked. An empty side is off, its box ticked.
class SelectItemListDialog : public IdDialog, public SelectItemListHost {
public:
    SelectItemListDialog(QWidget* parent, const QString& title);
    explicit SelectItemListDialog(QWidget* parent) : SelectItemListDialog(parent, QString()) {}

    void setMessage(const QString& message) { m_message = message; }
    /// Left and right line, null for a side without a valid selection.
    QPair<QString, QString> getSelection() const;
    // A null text leaves that side without a box.
    void setCheckTexts(const QString& left, const QString& right);
    void setGroupLabel(const QString& label) { m_groupLabel = label; }
    // Stores only the pointer, so the entry must outlive the dialog; the dialog does not delete
    // it.
    void addRightMenuEntry(SelectItemMenuEntry* entry);
    QPair<bool, bool> getCheckStates() const { return {m_left.checked, m_right.checked}; }
    // Copied into the list widget while it is built; a later call changes what getSelection()
    // looks up but not the rows shown.
    void setItems(const QStringList& left, const QStringList& right);
    void setInitialChecks(bool left, bool right);
    void setCaptions(const QString& left, const QString& right);
    void setGroupText(const QString& text) { m_groupText = text; }
    void addLeftMenuEntry(SelectItemMenuEntry* entry);
    QPair<int, int> getSelectionIndices() const { return {m_left.index, m_right.index}; }
    // Changes the stored index, not the row shown; building the list sets it back to 0.
    void setLeftIndex(int index) { m_left.index = index; }
    // Changes the reported state and not the box.
    void setLeftChecked(bool checked) { m_left.checked = checked; }
    QListWidget* getLeftList() const { return m_left.list; }
    void setRightIndex(int index) { m_right.index = index; }
    void setRightChecked(bool checked) { m_right.checked = checked; }
    QListWidget* getRightList() const { return m_right.list; }
    // Null before the dialog is built and for a side without a check text.
    QCheckBox* getLeftCheckBox() const { return m_left.box; }
    bool isLeftChecked() const { return m_left.checked; }
    QList<SelectItemMenuEntry*> getLeftMenuEntries() const { return m_left.entries.value_or(QList<SelectItemMenuEntry*>()); }
    QCheckBox* getRightCheckBox() const { return m_right.box; }
    bool isRightChecked() const { return m_right.checked; }
    QList<SelectItemMenuEntry*> getRightMenuEntries() const { return m_right.entries.value_or(QList<SelectItemMenuEntry*>()); }

    // What the right box's listener needs.
    bool isRightBoxChecked() const override { return m_right.box && m_right.box->isChecked(); }
    void setRightCheckState(bool checked) override { m_right.checked = checked; }
    bool rightSideHasMenuEntries() const override { return m_right.entries && !m_right.entries->isEmpty(); }
    void setRightListEnabled(bool enabled) override;

protected:
    QWidget* createDialogArea(QWidget* parent) override;

private:
    // Holds what one side needs, so that the same code can build both lists and both boxes.
    struct Side {
        QStringList items;
        QString caption;
        // A guarded pointer: it turns null if Qt deletes the widget with its parent.
        QPointer<QListWidget> list;
        int index = 0;
        QString checkText;
        QPointer<QCheckBox> box;
        bool initialCheck = false;
        bool checked = false;
        std::optional<QList<SelectItemMenuEntry*>> entries;
    };
    static void addEntry(Side& side, SelectItemMenuEntry* entry);
    void buildList(QWidget* area, Side& side, const char* name);
    void buildCheckBox(QWidget* area, Side& side, bool right, const char* name);

    QString m_title;
    QString m_message;
    QString m_groupText;
    QString m_groupLabel;
    Side m_left;
    Side m_right;
    std::shared_ptr<SelectItemCheckListener> m_rightListener;
};
