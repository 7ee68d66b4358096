#pragma once

#include <QString>

class XmlDomNode;

/// The one XML output of the program. Fixed layout: header line, no
/// indentation, a line break before a child element unless text came just
/// before it, CR LF line ends (so files already written by earlier versions
/// compare equal); eight characters escaped so text and attribute values
/// read back exactly.
class XmlDomWriter {
public:
    static const QString kLineSeparator; // "\r\n"

    /// Writes the header line at once; a null encoding is written as "null".
    XmlDomWriter(QString& target, const QString& encoding);

    /// The element and its subtree; no header, no final line separator.
    void print(const XmlDomNode& element);
    static QString getEscaped(const QString& text);

    /// Header plus element, the text a saved document holds.
    static QString toText(const XmlDomNode& element, const QString& encoding = QStringLiteral("UTF-8"));

private:
    /// The element's start tag (closed at once when it has no children);
    /// true when children follow.
    bool printStartTag(const XmlDomNode& element);

    QString& m_out;
};
