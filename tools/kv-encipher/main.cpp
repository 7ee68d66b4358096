// kv-encipher MODE INPUT OUTPUT [LENGTHS]
//   lines       every line of the UTF-8 input becomes one hidden literal;
//               the output lines are joined by CR LF; LENGTHS, when given,
//               gets the length in bytes of each output line, one a line, so
//               the program finds a line without reading those before it
//   file        the whole UTF-8 input becomes one hidden literal
//   properties  a properties source in UTF-8: comments and blank lines stay,
//               every value becomes a hidden literal, keys stay readable
// A hidden literal is the upper-case hex of the cipher's Base64 text of the
// enciphered UTF16 bytes, the form the run-time decoder reads.
#include "PbeCipher.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "kv-encipher: %s\n", message.toLocal8Bit().constData());
    return 1;
}

QByteArray literal(const QString& text)
{
    QByteArray out;
    QString error;
    if (!PbeCipher::buildDefault().hiddenLiteral(text, out, error))
        throw error;
    return out;
}

QStringList splitLines(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = t.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The readable sources write values as the properties syntax does; the
// value is unescaped here so the run time gets the text itself.
QString unescapeValue(const QString& raw)
{
    QString out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        QChar c = raw[i];
        if (c != QLatin1Char('\\') || i + 1 >= raw.size()) {
            out += c;
            continue;
        }
        c = raw[++i];
        switch (c.unicode()) {
        case u'n': out += QLatin1Char('\n'); break;
        case u't': out += QLatin1Char('\t'); break;
        case u'r': out += QLatin1Char('\r'); break;
        case u'f': out += QLatin1Char('\f'); break;
        case u'u':
            if (i + 4 < raw.size()) {
                bool ok = false;
                const int code = raw.mid(i + 1, 4).toInt(&ok, 16);
                if (ok) {
                    out += QChar(char16_t(code));
                    i += 4;
                    break;
                }
            }
            out += QLatin1String("\\u");
            break;
        default: out += c;
        }
    }
    return out;
}

QByteArray encipherProperties(const QString& text)
{
    QByteArray out;
    for (const QString& line : splitLines(text)) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')) || trimmed.startsWith(QLatin1Char('!'))) {
            out += line.toUtf8() + "\r\n";
            continue;
        }
        qsizetype sep = -1;
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line[i] == QLatin1Char('\\')) {
                ++i;
                continue;
            }
            if (line[i] == QLatin1Char('=') || line[i] == QLatin1Char(':')) {
                sep = i;
                break;
            }
        }
        if (sep < 0)
            throw QStringLiteral("line without '=': ") + line;
        const QString key = line.left(sep).trimmed();
        QString value = line.mid(sep + 1);
        while (!value.isEmpty() && (value[0] == QLatin1Char(' ') || value[0] == QLatin1Char('\t')))
            value.remove(0, 1);
        out += key.toUtf8() + '=' + literal(unescapeValue(value)) + "\r\n";
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argc != 4 && !(argc == 5 && mode == QLatin1String("lines")))
        return fail(QStringLiteral("usage: kv-encipher lines|file|properties INPUT OUTPUT [LENGTHS]"));
    QFile in(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read ") + in.fileName());
    const QString text = QString::fromUtf8(in.readAll());
    if (!PbeCipher::buildDefault().isValid())
        return fail(PbeCipher::buildDefault().initError());
    QByteArray out;
    QByteArray lengths;
    try {
        if (mode == QLatin1String("lines")) {
            for (const QString& line : splitLines(text)) {
                const QByteArray stored = literal(line);
                out += stored + "\r\n";
                lengths += QByteArray::number(stored.size()) + '\n';
            }
        } else if (mode == QLatin1String("file")) {
            out = literal(text);
        } else if (mode == QLatin1String("properties")) {
            out = encipherProperties(text);
        } else {
            return fail(QStringLiteral("unknown mode ") + mode);
        }
    } catch (const QString& error) {
        return fail(error);
    }
    QSaveFile file(QString::fromLocal8Bit(argv[3]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit())
        return fail(QStringLiteral("cannot write ") + file.fileName());
    if (argc == 5) {
        QSaveFile lengthFile(QString::fromLocal8Bit(argv[4]));
        if (!lengthFile.open(QIODevice::WriteOnly) || lengthFile.write(lengths) != lengths.size() ||
            !lengthFile.commit())
            return fail(QStringLiteral("cannot write ") + lengthFile.fileName());
    }
    return 0;
}
