#pragma once

#include "IdDialog.h"

#include <QList>
#include <QListWidget>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <optional>

class ItemListModel;
class SearchMaskHandler;
class SelectItemMenuEntry;

/// Lets the user pick one line of a list. Around it: title, message, a
/// framed group with an "Edit SearchMask" button, a caption, a context menu
/// and two extra buttons (1024 closes without taking the selection, 1025
/// needs a selected line). OK can be left out.
class SelectItemDialog : public IdDialog {
public:
    static constexpr int FIRST_BUTTON = 1024;
    static constexpr int SECOND_BUTTON = 1025;
    static constexpr int SPACER = 1124;

    SelectItemDialog(QWidget* parent, const ItemListModel* settings);
    explicit SelectItemDialog(QWidget* parent);

    void setSecondButtonLabel(const QString& label) { m_secondButtonLabel = label; }
    void setFirstButtonLabel(const QString& label) { m_firstButtonLabel = label; }
    void setListLabel(const QString& label) { m_listLabel = label; }
    void setMessage(const QString& message) { m_message = message; }
    void setGroupLabel(const QString& label) { m_groupLabel = label; }
    void setGroupText(const QString& text) { m_groupText = text; }
    QString getSelectedItem() const;
    void setItems(const QStringList& items) { m_items = items; }
    void setShowOk(bool show) { m_showOk = show; }
    void setTitle(const QString& title) { m_title = title; }
    /// Not owned.
    void addMenuEntry(SelectItemMenuEntry* entry);
    void setInitialIndex(int index) { m_initialIndex = index; }
    int getSelectedIndex() const { return m_selectedIndex; }
    SearchMaskHandler* getSearchMaskHandler() const { return m_searchMaskHandler; }
    QString getSecondButtonLabel() const { return m_secondButtonLabel; }
    QListWidget* getList() const { return m_list; }
    int getInitialIndex() const { return m_initialIndex; }

    void buttonPressed(int id) override;

    /// Runs the dialog on the GUI thread for a caller on any thread and
    /// gives the element of the chosen line, or null for button 1024 or no
    /// line. Cancel, and OK on a line while a second button is configured,
    /// throw UserCancelExportException. `elements` parallels the items.
    static QVariant select(const ItemListModel& settings, const QList<QVariant>& elements);
    static QVariant selectFrom(const QList<QVariant>& elements, const QStringList& items, const QString& title,
                               const QString& message, const QString& groupText, const QString& groupLabel,
                               const QString& listLabel, const QString& firstButtonLabel, bool showOk,
                               SelectItemMenuEntry* menuEntry);

    /// The file search's choice among found paths: the dialog without
    /// settings, the path at the kept index on OK, else null.
    static QString choosePath(QWidget* parent, const QStringList& paths);

protected:
    QWidget* createDialogArea(QWidget* parent) override;
    void createButtonsForButtonBar() override;
    void okPressed() override;

private:
    int listSelection() const;

    QString m_title;
    QString m_message;
    QString m_groupText;
    QString m_groupLabel;
    QString m_listLabel;
    QStringList m_items;
    SearchMaskHandler* m_searchMaskHandler = nullptr;
    std::optional<QList<SelectItemMenuEntry*>> m_menuEntries;
    QString m_firstButtonLabel;
    QString m_secondButtonLabel;
    bool m_showOk = true;
    int m_initialIndex = 0;
    int m_selectedIndex = -1;
    QPointer<QListWidget> m_list;
};
