#pragma once

#include "PreferencePage.h"

#include <QString>
#include <memory>
#include <vector>

/// One entry of the preference tree: id, label, the class name of its page
/// and its children in the order they were added. The page is made the
/// first time the node is shown and kept until the node goes.
class PreferenceNode {
public:
    PreferenceNode(const QString& id, const QString& label, const QString& pageClass);
    ~PreferenceNode();

    QString getId() const { return m_id; }
    QString getLabelText() const { return m_label; }
    QString getPageClass() const { return m_pageClass; }

    PreferenceNode* add(std::unique_ptr<PreferenceNode> child);
    const std::vector<std::unique_ptr<PreferenceNode>>& getSubNodes() const { return m_children; }
    PreferenceNode* findSubNode(const QString& id) const;

    /// Makes the page through the page factory (an empty page for a class
    /// the factory does not know); no-op once made.
    void createPage();
    PreferencePage* getPage() const { return m_page.get(); }
    void setPage(std::unique_ptr<PreferencePage> page) { m_page = std::move(page); }

private:
    QString m_id;
    QString m_label;
    QString m_pageClass;
    std::unique_ptr<PreferencePage> m_page;
    std::vector<std::unique_ptr<PreferenceNode>> m_children;
};

/// The tree of preference nodes with the "." path separator.
class PreferenceManager {
public:
    PreferenceManager();
    PreferenceNode* getRoot() const { return m_root.get(); }
    PreferenceNode* addToRoot(std::unique_ptr<PreferenceNode> node);
    /// Adds under the node of the "."-separated id path; false when it is missing.
    bool addTo(const QString& path, std::unique_ptr<PreferenceNode> node);
    PreferenceNode* find(const QString& path) const;
    /// Each node before its children, roots in order.
    std::vector<PreferenceNode*> preOrder() const;
    /// Children before their node.
    std::vector<PreferenceNode*> postOrder() const;

private:
    std::unique_ptr<PreferenceNode> m_root;
};
