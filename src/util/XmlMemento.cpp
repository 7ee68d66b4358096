/*
 * Presents one element of an XML tree as a memento. Each memento shares ownership of the whole
 * document and points at its element, so a child memento keeps the tree alive even after the root
 * memento is gone, and changes made through one are seen by others on the same element. Trees come
 * from parsed text or start as a single root element; saving writes the header and the subtree of
 * the memento it is called on.
 */
#include "XmlMemento.h"

#include "AppLogger.h"
#include "XmlDomNode.h"
#include "XmlDomWriter.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QStringDecoder>

const QString XmlMemento::kIdAttribute = QStringLiteral("IMemento.internal.id");

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("XmlMemento"));
    return LOG;
}

// Just the first text node counts as an element's text: for "a<!--x-->b" that is "a".
XmlDomNode* firstTextChild(XmlDomNode* element)
{
    for (const auto& c : element->children())
        if (c->isText())
            return c.get();
    return nullptr;
}

// Carries over attributes and descendant elements but no text, CDATA or comments. Attributes of
// the same name are overwritten, whereas child elements are added next to existing ones of the
// same name.
void mergeInto(const XmlDomNode& source, XmlDomNode& target)
{
    // Level by level with a list of its own: the source may be deep.
    std::vector<std::pair<const XmlDomNode*, XmlDomNode*>> pending{{&source, &target}};
    while (!pending.empty()) {
        const auto [from, to] = pending.back();
        pending.pop_back();
        for (const auto& a : from->attributes())
            if (!a.second.isNull())
                to->setAttribute(a.first, a.second);
        for (const auto& c : from->children()) {
            if (c->isElement())
                pending.emplace_back(
                    c.get(), to->appendChild(std::make_unique<XmlDomNode>(XmlDomNode::Kind::Element, c->name())));
        }
    }
}
} // namespace

// The element must belong to the given document, since nothing else keeps it alive.
XmlMemento::XmlMemento(std::shared_ptr<XmlDomNode> document, XmlDomNode* element)
    : m_document(std::move(document)), m_element(element)
{
}

std::shared_ptr<XmlMemento> XmlMemento::createReadRoot(const QString& text, const QString& /*baseLocation*/)
{
    std::shared_ptr<XmlDomNode> document = XmlDomNode::parse(text);
    XmlDomNode* root = document->documentElement();
    // A document without a root element cannot back a memento, as the methods use the element
    // pointer unchecked.
    if (!root)
        throw XmlParseException(QStringLiteral("no_element"));
    return std::make_shared<XmlMemento>(document, root);
}

std::shared_ptr<XmlMemento> XmlMemento::createReadRoot(QIODevice& reader, const QString& baseLocation)
{
    // The caller has to open the device beforehand; the device's message travels along as the
    // cause.
    if (!reader.isReadable())
        throw XmlParseException(QStringLiteral("io_error"), std::make_shared<IOException>(reader.errorString()));
    // The stream is read as the program's text; a declared encoding does not decide.
    const QByteArray bytes = reader.readAll();
    return createReadRoot(QString::fromUtf8(bytes), baseLocation);
}

std::shared_ptr<XmlMemento> XmlMemento::createWriteRoot(const QString& type)
{
    auto document = std::make_shared<XmlDomNode>(XmlDomNode::Kind::Document);
    XmlDomNode* root = document->appendChild(std::make_unique<XmlDomNode>(XmlDomNode::Kind::Element, type));
    return std::make_shared<XmlMemento>(document, root);
}

// New text goes in front of the child elements. The writer puts a line break before a child
// element unless text precedes it, and when read back that break would be the first text node and
// hide text placed further down.
void XmlMemento::putTextData(const QString& text)
{
    if (XmlDomNode* t = firstTextChild(m_element))
        t->setData(text);
    else
        m_element->insertChild(0, std::make_unique<XmlDomNode>(XmlDomNode::Kind::Text, QString(), text));
}

QString XmlMemento::getString(const QString& key) const
{
    return m_element->attribute(key);
}

std::optional<int> XmlMemento::getInteger(const QString& key) const
{
    const QString text = m_element->attribute(key);
    if (text.isNull())
        return std::nullopt;
    // toInt alone would also accept blanks around the number or a plus sign. The pattern admits
    // just an optional minus and ASCII digits, and toInt still refuses values outside the range:
    // "2147483648" matches but fails.
    static const QRegularExpression kInteger(QStringLiteral("\\A-?[0-9]+\\z"));
    bool ok = false;
    const int value = kInteger.match(text).hasMatch() ? text.toInt(&ok) : 0;
    // A malformed value is logged and then treated like a missing one, which gives no log entry.
    if (!ok) {
        log()->errorWithCause(QStringLiteral("Memento problem - invalid integer for key: ") + key
                                  + QStringLiteral(" value: ") + text,
                              IllegalArgumentException(QStringLiteral("For input string: \"") + text + QLatin1Char('"')));
        return std::nullopt;
    }
    return value;
}

std::optional<float> XmlMemento::getFloat(const QString& key) const
{
    const QString text = m_element->attribute(key);
    if (text.isNull())
        return std::nullopt;
    bool ok = false;
    // A number too large for single precision, such as "1e40", fails here as well.
    const float value = text.toFloat(&ok);
    if (!ok) {
        log()->errorWithCause(QStringLiteral("Memento problem - Invalid float for key: ") + key
                                  + QStringLiteral(" value: ") + text,
                              IllegalArgumentException(QStringLiteral("For input string: \"") + text + QLatin1Char('"')));
        return std::nullopt;
    }
    return value;
}

// Looks at direct children only. The returned mementos refer to the elements in this tree, not to
// copies, so writing to them changes it.
QList<MementoPtr> XmlMemento::getChildren(const QString& type) const
{
    QList<MementoPtr> result;
    for (const auto& c : m_element->children())
        if (c->isElement() && c->name() == type)
            result.append(std::make_shared<XmlMemento>(m_document, c.get()));
    return result;
}

MementoPtr XmlMemento::getChild(const QString& type) const
{
    for (const auto& c : m_element->children())
        if (c->isElement() && c->name() == type)
            return std::make_shared<XmlMemento>(m_document, c.get());
    return nullptr;
}

void XmlMemento::putString(const QString& key, const QString& value)
{
    // A null value leaves an existing attribute as it was; it neither removes nor empties it.
    if (!value.isNull())
        m_element->setAttribute(key, value);
}

MementoPtr XmlMemento::createChild(const QString& type)
{
    XmlDomNode* child = m_element->appendChild(std::make_unique<XmlDomNode>(XmlDomNode::Kind::Element, type));
    return std::make_shared<XmlMemento>(m_document, child);
}

MementoPtr XmlMemento::createChild(const QString& type, const QString& id)
{
    auto element = std::make_unique<XmlDomNode>(XmlDomNode::Kind::Element, type);
    // A null id is stored as "", which getId also returns for an element without the attribute.
    element->setAttribute(kIdAttribute, id.isNull() ? QString(QLatin1String("")) : id);
    return std::make_shared<XmlMemento>(m_document, m_element->appendChild(std::move(element)));
}

void XmlMemento::putMemento(const Memento& source)
{
    // The cast gives access to the source's element, which the Memento interface does not offer.
    const auto* xml = dynamic_cast<const XmlMemento*>(&source);
    if (!xml)
        throw IllegalArgumentException(QStringLiteral("putMemento needs an XmlMemento"));
    mergeInto(*xml->m_element, *m_element);
}

QString XmlMemento::getTextData() const
{
    // Null means that there is no text node; a node holding null data reads as "".
    if (XmlDomNode* t = firstTextChild(m_element))
        return t->data().isNull() ? QString(QLatin1String("")) : t->data();
    return QString();
}

void XmlMemento::putInteger(const QString& key, int value)
{
    m_element->setAttribute(key, QString::number(value));
}

void XmlMemento::putFloat(const QString& key, float value)
{
    // Nine significant digits read back to the same single-precision value.
    m_element->setAttribute(key, QString::number(double(value), 'g', 9));
}

// Appends to the string without clearing it. The encoding is just named in the header; turning the
// text into matching bytes is up to the caller.
void XmlMemento::save(QString& out, const QString& encoding) const
{
    XmlDomWriter writer(out, encoding);
    writer.print(*m_element);
}

MementoPtr XmlMemento::copyChild(const Memento& child)
{
    const auto* xml = dynamic_cast<const XmlMemento*>(&child);
    if (!xml)
        throw IllegalArgumentException(QStringLiteral("copyChild needs an XmlMemento"));
    // Unlike putMemento, this takes text, CDATA and comments along and adds the copy as a new
    // child. The clone is complete before it is attached, so later changes to the source do not
    // reach it.
    return std::make_shared<XmlMemento>(m_document, m_element->appendChild(xml->m_element->clone()));
}

QString XmlMemento::getId() const
{
    const QString id = m_element->attribute(kIdAttribute);
    return id.isNull() ? QString(QLatin1String("")) : id;
}

QString XmlMemento::toXmlText() const
{
    QString out;
    out.reserve(1024);
    save(out);
    return out;
}

QString XmlMemento::type() const
{
    return m_element->name();
}
