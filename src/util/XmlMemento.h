#pragma once

#include "KvException.h"
#include "Memento.h"

class QIODevice;
class XmlDomNode;

/// Failure to read a settings document; the message is the parser's text or
/// one of "parser_config_error", "io_error", "format_error", "no_element".
KV_DECLARE_EXCEPTION(XmlParseException, KvException, "WorkbenchException")

/// Memento over one element of an XmlDomNode tree. Handles are light: each
/// getChild/getChildren makes new ones, and every handle keeps the whole
/// document alive.
class XmlMemento : public Memento {
public:
    static const QString kIdAttribute; // "IMemento.internal.id"

    /// Parses the whole text; the root element's node. Throws XmlParseException.
    static std::shared_ptr<XmlMemento> createReadRoot(const QString& text, const QString& baseLocation = QString());
    static std::shared_ptr<XmlMemento> createReadRoot(QIODevice& reader, const QString& baseLocation = QString());
    static std::shared_ptr<XmlMemento> createReadRootFromReader(const QString& text) { return createReadRoot(text); }
    /// A new document whose single root element is named `type`.
    static std::shared_ptr<XmlMemento> createWriteRoot(const QString& type);

    void putTextData(const QString& text) override;
    QString getString(const QString& key) const override;
    std::optional<int> getInteger(const QString& key) const override;
    std::optional<float> getFloat(const QString& key) const override;
    QList<MementoPtr> getChildren(const QString& type) const override;
    MementoPtr getChild(const QString& type) const override;
    void putString(const QString& key, const QString& value) override;
    MementoPtr createChild(const QString& type) override;
    /// `source` must be an XmlMemento: its attributes and child elements
    /// (not its text, at any depth) are merged into this element.
    void putMemento(const Memento& source) override;
    QString getTextData() const override;
    MementoPtr createChild(const QString& type, const QString& id) override;
    void putInteger(const QString& key, int value) override;
    void putFloat(const QString& key, float value) override;
    /// Appends this element and its subtree in the writer's layout (header
    /// line with `encoding`, CR LF line ends).
    void save(QString& out, const QString& encoding = QStringLiteral("UTF-8")) const;
    /// Deep copy of `child` (text and comments included), appended last.
    MementoPtr copyChild(const Memento& child);
    QString getId() const override;

    /// The text of the document saved with the "UTF-8" header.
    QString toXmlText() const;
    QString type() const;
    XmlDomNode* element() const { return m_element; }
    std::shared_ptr<XmlDomNode> document() const { return m_document; }

    XmlMemento(std::shared_ptr<XmlDomNode> document, XmlDomNode* element);

private:
    std::shared_ptr<XmlDomNode> m_document;
    XmlDomNode* m_element;
};
