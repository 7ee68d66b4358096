#pragma once

#include "PreferenceNode.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

class PreferenceDialogOwner;
class PreferenceStore;
#include <QStackedWidget>
#include <QTreeWidget>


/// The modal settings window: a tree of settings nodes beside the chosen
/// node's page, with OK and Cancel. It opens at the node id
/// remembered for the whole run (or the first node) and keeps that id when
/// the user moves to another page.
///
/// The settings pages themselves are not part of the program yet: every
/// node shows a plain page that names its settings, so the tree, the
/// opening at a node and the refresh after OK already work as they will.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    PreferencesDialog(QWidget* parentShell, QList<PreferenceNode> tree, PreferenceDialogOwner* owner);
    ~PreferencesDialog() override;

    void setPreferenceStore(PreferenceStore* store) { m_store = store; }
    PreferenceStore* getPreferenceStore() const { return m_store; }

    /// The node id the next dialog opens at; null: the first node.
    static QString lastSelectedNode();
    static void setLastSelectedNode(const QString& nodeId);

    /// Post-order search (children before their node); null id or none: null.
    const PreferenceNode* findNodeMatching(const QString& id) const;
    /// Shows the page of a node of this tree; false for one it does not hold.
    bool showPage(const PreferenceNode* node);
    /// The id of the node shown now; null before any.
    QString currentNodeId() const { return m_currentId; }
    /// The page widget shown now; null before any.
    QWidget* getCurrentPage() const;
    QTreeWidget* tree() const { return m_tree; }
    const QList<PreferenceNode>& nodes() const { return m_nodes; }

    /// Builds the window and selects the first page (done by openModal()).
    void createWindow();
    /// Modal; returns QDialog::Accepted or Rejected. OK refreshes the owner.
    int openModal();

protected:
    void okPressed();

private:
    QTreeWidgetItem* addItems(QTreeWidgetItem* parent, const PreferenceNode& node);
    QWidget* pageFor(const PreferenceNode& node);

    QList<PreferenceNode> m_nodes;
    PreferenceDialogOwner* m_owner;
    PreferenceStore* m_store = nullptr;
    QPointer<QTreeWidget> m_tree;
    QPointer<QStackedWidget> m_pages;
    QHash<QString, QWidget*> m_madePages;
    QHash<QString, QTreeWidgetItem*> m_items;
    QString m_currentId;
    bool m_created = false;
    bool m_okDone = false;
};
