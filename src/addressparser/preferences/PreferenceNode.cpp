/*
 * Holds the preference tree: nodes own their children and their page, and the manager owns an
 * invisible root. Pages are made on demand by createPage, while paths and the two flat orders let
 * callers find or visit nodes.
 */
#include "PreferenceNode.h"

#include "PreferencePageFactory.h"

PreferenceNode::PreferenceNode(const QString& id, const QString& label, const QString& pageClass)
    : m_id(id), m_label(label), m_pageClass(pageClass)
{
}

// Children, with their pages, go before the node's own page.
PreferenceNode::~PreferenceNode()
{
    m_children.clear();
    m_page.reset();
}

PreferenceNode* PreferenceNode::add(std::unique_ptr<PreferenceNode> child)
{
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

PreferenceNode* PreferenceNode::findSubNode(const QString& id) const
{
    for (const auto& child : m_children) {
        if (child->getId() == id)
            return child.get();
    }
    return nullptr;
}

void PreferenceNode::createPage()
{
    if (m_page)
        return;
    m_page = PreferencePageFactory::create(m_pageClass);
    if (!m_page)
        m_page = std::make_unique<EmptyPreferencePage>();
    m_page->setObjectName(m_pageClass);
    // The label only fills in for a page that brought no title of its own.
    if (m_page->getTitle().isEmpty())
        m_page->setTitle(m_label);
}

PreferenceManager::PreferenceManager() : m_root(std::make_unique<PreferenceNode>(QString(""), QString(""), QString())) {}

PreferenceNode* PreferenceManager::addToRoot(std::unique_ptr<PreferenceNode> node)
{
    return m_root->add(std::move(node));
}

// Goes down one level per part: "a.b" looks for a under the root, then b among a's children. A
// missing part or a null path gives null.
PreferenceNode* PreferenceManager::find(const QString& path) const
{
    if (path.isNull())
        return nullptr;
    PreferenceNode* node = m_root.get();
    for (const QString& part : path.split(QLatin1Char('.'))) {
        node = node->findSubNode(part);
        if (!node)
            return nullptr;
    }
    return node;
}

// When the parent is missing, the node passed in is destroyed on return.
bool PreferenceManager::addTo(const QString& path, std::unique_ptr<PreferenceNode> node)
{
    PreferenceNode* parent = find(path);
    if (!parent)
        return false;
    parent->add(std::move(node));
    return true;
}

namespace {
// The starting node is left out. For A with child A1 the result is A, A1, or A1, A with
// childrenFirst.
void walk(PreferenceNode* node, bool childrenFirst, std::vector<PreferenceNode*>& out)
{
    for (const auto& child : node->getSubNodes()) {
        if (!childrenFirst)
            out.push_back(child.get());
        walk(child.get(), childrenFirst, out);
        if (childrenFirst)
            out.push_back(child.get());
    }
}
} // namespace

std::vector<PreferenceNode*> PreferenceManager::preOrder() const
{
    std::vector<PreferenceNode*> out;
    walk(m_root.get(), false, out);
    return out;
}

std::vector<PreferenceNode*> PreferenceManager::postOrder() const
{
    std::vector<PreferenceNode*> out;
    walk(m_root.get(), true, out);
    return out;
}
