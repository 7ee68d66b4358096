/*
 * Builds, copies and frees a tree in which a parent owns its children and a child points back with
 * a plain pointer. Nodes live on the heap, so their addresses stay valid while sibling lists grow,
 * and callers may hold on to the pointers that the insert methods return. Parsing keeps a pointer
 * to the innermost open element and hangs each new node below it; any failure leaves by exception,
 * and the partial tree is freed on the way.
 */
#include "XmlDomNode.h"

#include "XmlMemento.h"

#include <QXmlStreamReader>

XmlDomNode::~XmlDomNode()
{
    // Children are detached before they go, so each node freed here has
    // none left to free in turn.
    std::vector<std::unique_ptr<XmlDomNode>> pending = std::move(m_children);
    while (!pending.empty()) {
        std::unique_ptr<XmlDomNode> node = std::move(pending.back());
        pending.pop_back();
        for (auto& child : node->m_children)
            pending.push_back(std::move(child));
        // The moved-from entries are null by now; clearing them lets the node's own destructor,
        // run at the end of this pass, find an empty list.
        node->m_children.clear();
    }
}

bool XmlDomNode::hasAttribute(const QString& name) const
{
    for (const auto& a : m_attributes)
        if (a.first == name)
            return true;
    return false;
}

// Null is reserved for a missing attribute. A stored null value is turned into "" so that callers
// can tell the two apart.
QString XmlDomNode::attribute(const QString& name) const
{
    for (const auto& a : m_attributes)
        if (a.first == name)
            return a.second.isNull() ? QString(QLatin1String("")) : a.second;
    return QString();
}

void XmlDomNode::setAttribute(const QString& name, const QString& value)
{
    const QString v = value.isNull() ? QString(QLatin1String("")) : value;
    for (auto& a : m_attributes) {
        if (a.first == name) {
            // Replacing in place keeps the attribute's position in document order.
            a.second = v;
            return;
        }
    }
    m_attributes.append({name, v});
}

XmlDomNode* XmlDomNode::appendChild(std::unique_ptr<XmlDomNode> child)
{
    // The parent is set first because the pointer is empty once it has been moved into the list.
    child->m_parent = this;
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

XmlDomNode* XmlDomNode::insertChild(size_t index, std::unique_ptr<XmlDomNode> child)
{
    child->m_parent = this;
    // An index past the end appends: 5 with two children inserts at 2.
    if (index > m_children.size())
        index = m_children.size();
    auto it = m_children.insert(m_children.begin() + std::ptrdiff_t(index), std::move(child));
    return it->get();
}

XmlDomNode* XmlDomNode::documentElement() const
{
    // Comments and processing instructions may come before the root element, so the first child
    // need not be it.
    for (const auto& c : m_children)
        if (c->isElement())
            return c.get();
    return nullptr;
}

std::unique_ptr<XmlDomNode> XmlDomNode::clone() const
{
    const auto shallowCopy = [](const XmlDomNode& node) {
        auto copy = std::make_unique<XmlDomNode>(node.m_kind, node.m_name, node.m_data);
        copy->m_attributes = node.m_attributes;
        return copy;
    };
    std::unique_ptr<XmlDomNode> root = shallowCopy(*this);
    std::vector<std::pair<const XmlDomNode*, XmlDomNode*>> pending{{this, root.get()}};
    while (!pending.empty()) {
        // The pair is copied, not referenced, since the entry is removed on the next line.
        const auto [source, target] = pending.back();
        pending.pop_back();
        // A node's children are appended in one pass, so they keep their order although the list
        // is worked off from its end. The copied root itself has no parent until it is inserted
        // somewhere.
        for (const auto& child : source->m_children)
            pending.emplace_back(child.get(), target->appendChild(shallowCopy(*child)));
    }
    return root;
}

std::unique_ptr<XmlDomNode> XmlDomNode::parse(const QString& text)
{
    auto document = std::make_unique<XmlDomNode>(Kind::Document);
    QXmlStreamReader reader(text);
    // Prefixes stay part of the names, and an undeclared prefix is no error.
    reader.setNamespaceProcessing(false);
    XmlDomNode* current = document.get();
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // The root element counts as level 1, so level 64 is accepted and level 65 throws
            // before its node is created.
            if (++depth > kMaxDepth)
                throw XmlParseException(QStringLiteral("Elements nested deeper than %1 levels").arg(kMaxDepth));
            auto element = std::make_unique<XmlDomNode>(Kind::Element, reader.qualifiedName().toString());
            for (const QXmlStreamAttribute& a : reader.attributes())
                element->m_attributes.append({a.qualifiedName().toString(), a.value().toString()});
            current = current->appendChild(std::move(element));
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            // Only the document node has no parent, so closing the root element leads back to it.
            if (current->m_parent)
                current = current->m_parent;
            break;
        case QXmlStreamReader::Characters: {
            if (current == document.get())
                break; // whitespace around the root element is no node of the tree
            // CDATA sections are never merged: "a<![CDATA[b]]>c" becomes three nodes, because the
            // text after the section finds a CDATA node as the last child.
            const bool cdata = reader.isCDATA();
            // The stream reader may hand one run of text over in pieces; the
            // tree keeps it as one node, as a document model does.
            if (!cdata && !current->m_children.empty() && current->m_children.back()->m_kind == Kind::Text)
                current->m_children.back()->m_data += reader.text();
            else
                current->appendChild(std::make_unique<XmlDomNode>(cdata ? Kind::CData : Kind::Text, QString(),
                                                                  reader.text().toString()));
            break;
        }
        case QXmlStreamReader::Comment:
            current->appendChild(std::make_unique<XmlDomNode>(Kind::Comment, QString(), reader.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            current->appendChild(std::make_unique<XmlDomNode>(Kind::ProcessingInstruction,
                                                              reader.processingInstructionTarget().toString(),
                                                              reader.processingInstructionData().toString()));
            break;
        // Other tokens, such as the XML declaration and a DTD, create no node.
        default:
            break;
        }
    }
    // atEnd() also becomes true on an error, so leaving the loop does not yet mean that the
    // document was complete.
    if (reader.hasError()) {
        const QString message = reader.errorString();
        throw XmlParseException(message.isEmpty() ? QStringLiteral("format_error") : message);
    }
    return document;
}
