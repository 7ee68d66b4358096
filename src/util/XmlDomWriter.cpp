/*
 * Serializes an element tree by appending to a string owned by the caller, which has to outlive
 * the writer. The constructor puts out the header, then print walks the tree with a stack of open
 * elements, each remembering its next child and whether text came last. CDATA is written as
 * ordinary escaped text; comments and processing instructions are passed over. Thus an element a
 * with the children b, "t" and c gives the lines "<a>", "<b/>t<c/>" and "</a>".
 */
#include "XmlDomWriter.h"

#include "XmlDomNode.h"

#include <vector>

const QString XmlDomWriter::kLineSeparator = QStringLiteral("\r\n");

XmlDomWriter::XmlDomWriter(QString& target, const QString& encoding) : m_out(target)
{
    m_out += QStringLiteral("<?xml version=\"1.0\" encoding=\"") + (encoding.isNull() ? QStringLiteral("null") : encoding)
        + QStringLiteral("\"?>") + kLineSeparator;
}

QString XmlDomWriter::getEscaped(const QString& text)
{
    QString out;
    out.reserve(text.size() + 16);
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        case u'\'': out += QLatin1String("&apos;"); break;
        case u'&': out += QLatin1String("&amp;"); break;
        // An XML parser turns a literal CR into LF, and tabs or line breaks in attribute values
        // into blanks; character references escape this normalization.
        case u'\r': out += QLatin1String("&#x0D;"); break;
        case u'\n': out += QLatin1String("&#x0A;"); break;
        case u'\t': out += QLatin1String("&#x09;"); break;
        default: out += c;
        }
    }
    return out;
}

bool XmlDomWriter::printStartTag(const XmlDomNode& element)
{
    // Children of any kind count, so an element holding just a comment still gets a separate end
    // tag.
    const bool hasChildren = !element.children().empty();
    m_out += QLatin1Char('<') + element.name();
    for (const auto& a : element.attributes())
        m_out += QLatin1Char(' ') + a.first + QStringLiteral("=\"") + getEscaped(a.second) + QLatin1Char('"');
    m_out += hasChildren ? QStringLiteral(">") : QStringLiteral("/>");
    return hasChildren;
}

void XmlDomWriter::print(const XmlDomNode& element)
{
    // The open elements are kept in a list of their own rather than on the
    // call stack, so a deep tree is written as safely as a flat one.
    struct Open {
        const XmlDomNode* element;
        size_t next;
        bool textLast;
    };
    if (!printStartTag(element))
        return;
    std::vector<Open> open{{&element, 0, false}};
    while (!open.empty()) {
        Open& top = open.back();
        // A break goes before the end tag only if no text came last, as it would otherwise become
        // part of that text when read back.
        if (top.next == top.element->children().size()) {
            if (!top.textLast)
                m_out += kLineSeparator;
            m_out += QStringLiteral("</") + top.element->name() + QLatin1Char('>');
            open.pop_back();
            continue;
        }
        // The index moves on before the child is entered, so the walk resumes with the next
        // sibling.
        const XmlDomNode& child = *top.element->children()[top.next++];
        if (child.isElement()) {
            if (!top.textLast)
                m_out += kLineSeparator;
            // This has to happen before push_back, which may move the stack's storage and leave
            // the reference to the top entry dangling.
            top.textLast = false;
            if (printStartTag(child))
                open.push_back({&child, 0, false});
        } else if (child.isText()) {
            m_out += getEscaped(child.data());
            top.textLast = true;
        }
    }
}

QString XmlDomWriter::toText(const XmlDomNode& element, const QString& encoding)
{
    QString out;
    XmlDomWriter writer(out, encoding);
    writer.print(element);
    return out;
}
