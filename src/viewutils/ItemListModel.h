#pragma once

#include <QList>
#include <QString>

class SearchMaskHandler;
class SelectItemMenuEntry;

/// The settings of the item selection dialog: what it shows and offers.
/// Its list holds the dialog's context-menu entries.
class ItemListModel {
public:
    QString message;
    SearchMaskHandler* searchMaskHandler = nullptr;
    QList<QString> items;
    QString title;
    QString groupText;
    QString groupLabel;
    QString listLabel;
    QString firstButtonLabel;
    QString secondButtonLabel;
    /// Whether the dialog has an OK button.
    bool showOk = true;

    /// Appends a menu entry (not owned).
    void add(SelectItemMenuEntry* entry) { m_entries.append(entry); }
    const QList<SelectItemMenuEntry*>& getItems() const { return m_entries; }

private:
    QList<SelectItemMenuEntry*> m_entries;
};
