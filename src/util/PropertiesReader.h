#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

class QIODevice;

/// Reader of properties text, the key=value format of the message bundles,
/// the logging configuration and the preference file, following the usual
/// .properties conventions:
/// - lines break at LF, CR or CR LF; blanks, tabs and form feeds at the
///   start of a line are ignored, and so are empty lines;
/// - a line whose first non-blank character is '#' or '!' is a comment;
/// - an odd count of trailing backslashes joins the following line to
///   this one (that line's leading blanks dropped);
/// - the key ends at the first unescaped '=', ':' or blank; blanks and one
///   '=' or ':' after it are skipped; the rest of the line is the value;
/// - escapes: \t \n \r \f, \uXXXX (one UTF-16 unit), any other "\c" is c.
/// A later duplicate key replaces the earlier value.
class PropertiesReader {
public:
    /// Bytes read as ISO-8859-1. Throws IllegalArgumentException on a
    /// malformed \uXXXX escape.
    static QHash<QString, QString> load(const QByteArray& iso88591);
    /// Text already decoded (the character-stream form of the loader).
    static QHash<QString, QString> loadText(const QString& text);
    /// Reads the whole device as ISO-8859-1. Throws IOException when it
    /// cannot be read, IllegalArgumentException as load().
    static QHash<QString, QString> load(QIODevice& in);
    /// Same rules, into an existing map (entries of the text replace equal keys).
    static void loadInto(const QString& text, QHash<QString, QString>& target);
};
