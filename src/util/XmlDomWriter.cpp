#include "XmlDomWriter.h"

#include "XmlDomNode.h"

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
        case u'\r': out += QLatin1String("&#x0D;"); break;
        case u'\n': out += QLatin1String("&#x0A;"); break;
        case u'\t': out += QLatin1String("&#x09;"); break;
        default: out += c;
        }
    }
    return out;
}

void XmlDomWriter::print(const XmlDomNode& element)
{
    const bool hasChildren = !element.children().empty();
    m_out += QLatin1Char('<') + element.name();
    for (const auto& a : element.attributes())
        m_out += QLatin1Char(' ') + a.first + QStringLiteral("=\"") + getEscaped(a.second) + QLatin1Char('"');
    m_out += hasChildren ? QStringLiteral(">") : QStringLiteral("/>");
    if (!hasChildren)
        return;
    ++m_depth;
    bool textLast = false;
    for (const auto& c : element.children()) {
        if (c->isElement()) {
            if (!textLast)
                m_out += kLineSeparator;
            print(*c);
            textLast = false;
        } else if (c->isText()) {
            m_out += getEscaped(c->data());
            textLast = true;
        }
    }
    --m_depth;
    if (!textLast)
        m_out += kLineSeparator;
    m_out += QStringLiteral("</") + element.name() + QLatin1Char('>');
}

QString XmlDomWriter::toText(const XmlDomNode& element, const QString& encoding)
{
    QString out;
    XmlDomWriter writer(out, encoding);
    writer.print(element);
    return out;
}
