#pragma once

#include "PreferenceNode.h"
#include "PreferencePageContainer.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <memory>

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>

/// The preference window: the node tree on the left, a title area (page
/// title, message or error line, room for a tool button at the right) over
/// the stack of pages, then OK and Cancel. A page is made when its node is
/// first shown; an invalid page keeps OK disabled and cannot be left.
/// The node last shown is remembered for the run, for all dialogs.
class PreferenceDialogBase : public QDialog, public PreferencePageContainer {
    Q_OBJECT
public:
    /// Room for the largest page in either language (the page layout test
    /// holds every page to it); pages are built lazily, so it cannot be
    /// measured when the dialog opens.
    static inline const QSize LARGEST_PAGE{560, 600};
    /// Return code of an OK that a page refused.
    static constexpr int FAILED = 2;

    PreferenceDialogBase(QWidget* parent, std::unique_ptr<PreferenceManager> manager);
    ~PreferenceDialogBase() override;

    void setPreferenceStore(PreferenceStore* store) { m_store = store; }
    PreferenceStore* getPreferenceStore() override { return m_store; }
    PreferenceManager* getPreferenceManager() const { return m_manager.get(); }

    /// Builds the window (once) and shows the page of the remembered node,
    /// else the first root node.
    void createWindow();
    /// createWindow, then the modal loop (through the dialog seam, as
    /// "preferences"); returns the return code.
    int openModal();

    bool showPage(PreferenceNode* node);
    PreferencePage* getCurrentPage() const { return m_currentPage; }
    PreferenceNode* getCurrentNode() const { return m_currentNode; }
    /// The id of the node shown now; null before any.
    QString currentNodeId() const { return m_currentNode ? m_currentNode->getId() : QString(); }
    /// Depth-first, each node's children before the node; null id: none.
    PreferenceNode* findNodeMatching(const QString& id) const;

    static QString lastSelectedNode();
    static void setLastSelectedNode(const QString& id);

    QTreeWidget* treeControl() const { return m_tree.data(); }
    QPushButton* okButton() const { return m_okButton.data(); }
    QPushButton* cancelButton() const { return m_cancelButton.data(); }
    QLabel* titleLabel() const { return m_titleLabel.data(); }
    QLabel* messageLabel() const { return m_messageLabel.data(); }
    QStackedWidget* pageContainer() const { return m_pageStack.data(); }

    // PreferencePageContainer
    void updateButtons() override;
    void updateMessage() override;
    void updateTitle() override;

protected:
    virtual void okPressed();
    virtual QWidget* createTreeAreaContents(QWidget* parent);
    /// The title area; returns the widget that shows the page's title.
    virtual QWidget* createTitleArea(QWidget* parent);
    /// The title and message labels in a widget of their own.
    QWidget* createPlainTitleArea(QWidget* parent);
    /// Writes the store's file when it has unsaved changes.
    virtual void handleSave();

private:
    /// The width at which the tree shows every entry whole.
    int treeContentWidth() const;
    void fillTree(QTreeWidgetItem* parentItem, PreferenceNode* node);
    void treeSelectionChanged();

    std::unique_ptr<PreferenceManager> m_manager;
    PreferenceStore* m_store = nullptr;
    QHash<QTreeWidgetItem*, PreferenceNode*> m_nodes;
    QPointer<QTreeWidget> m_tree;
    QPointer<QLabel> m_titleLabel;
    QPointer<QLabel> m_messageLabel;
    QPointer<QStackedWidget> m_pageStack;
    QPointer<QPushButton> m_okButton;
    QPointer<QPushButton> m_cancelButton;
    PreferencePage* m_currentPage = nullptr;
    PreferenceNode* m_currentNode = nullptr;
    bool m_created = false;
};
