#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <vector>

class QIODevice;

/// One node of the small XML element tree the settings documents are read
/// into. Unlike the toolkit's DOM it keeps whitespace-only text, CDATA
/// sections, comments and processing instructions as nodes of their own,
/// which the settings readers and the writer's layout rely on.
///
/// Copying and freeing walk the tree with a list of their own rather than
/// by recursion, so a tree however deep never runs out of stack.
class XmlDomNode {
public:
    enum class Kind { Document, Element, Text, CData, Comment, ProcessingInstruction };

    /// Deepest element nesting parse() accepts. The program's documents
    /// nest a few levels; a deeper one is damaged or made to harm.
    static constexpr int kMaxDepth = 64;

    explicit XmlDomNode(Kind kind, const QString& name = QString(), const QString& data = QString())
        : m_kind(kind), m_name(name), m_data(data) {}
    ~XmlDomNode();
    XmlDomNode(const XmlDomNode&) = delete;
    XmlDomNode& operator=(const XmlDomNode&) = delete;

    Kind kind() const { return m_kind; }
    bool isElement() const { return m_kind == Kind::Element; }
    /// Text or CDATA section: the nodes that count as an element's text.
    bool isText() const { return m_kind == Kind::Text || m_kind == Kind::CData; }

    /// Element: tag name; processing instruction: target.
    QString name() const { return m_name; }
    /// Text, CDATA, comment and processing-instruction data.
    QString data() const { return m_data; }
    void setData(const QString& data) { m_data = data; }

    /// Attributes in document order. attribute() is null when it does not exist.
    const QList<QPair<QString, QString>>& attributes() const { return m_attributes; }
    bool hasAttribute(const QString& name) const;
    QString attribute(const QString& name) const;
    void setAttribute(const QString& name, const QString& value);

    const std::vector<std::unique_ptr<XmlDomNode>>& children() const { return m_children; }
    XmlDomNode* parent() const { return m_parent; }
    XmlDomNode* appendChild(std::unique_ptr<XmlDomNode> child);
    XmlDomNode* insertChild(size_t index, std::unique_ptr<XmlDomNode> child);
    /// First child element of the document node; null when there is none.
    XmlDomNode* documentElement() const;
    /// Deep copy (attributes, descendants, text, comments).
    std::unique_ptr<XmlDomNode> clone() const;

    /// Parses a whole document. Throws XmlParseException with the parser's
    /// message ("format_error" when it has none), also for elements nested
    /// deeper than kMaxDepth.
    static std::unique_ptr<XmlDomNode> parse(const QString& text);

private:
    Kind m_kind;
    QString m_name;
    QString m_data;
    QList<QPair<QString, QString>> m_attributes;
    std::vector<std::unique_ptr<XmlDomNode>> m_children;
    XmlDomNode* m_parent = nullptr;
};
