/*
 * Converts link markup to Qt rich text by scanning for anchor pairs from left to right. Each
 * piece, between links or inside them, is first decoded and then escaped again, so an entity and
 * the bare character it stands for come out alike. Besides the outer span and the line breaks,
 * only matched anchors become tags.
 */
#include "viewutils/LinkMarkup.h"

#include <QRegularExpression>

namespace {

QString htmlEscaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '&': out += QLatin1String("&amp;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\n': out += QLatin1String("<br>"); break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

QString LinkMarkup::decodeEntities(const QString& text)
{
    static const struct { const char* entity; QChar c; } entities[] = {
        {"&lt;", QLatin1Char('<')}, {"&gt;", QLatin1Char('>')}, {"&amp;", QLatin1Char('&')}, {"&quot;", QLatin1Char('"')}};
    QString out;
    out.reserve(text.size());
    // One pass that never rereads its output: "&amp;lt;" gives "&", then copies "lt;", so the
    // result is "&lt;" and not "<".
    for (qsizetype i = 0; i < text.size();) {
        bool replaced = false;
        if (text.at(i) == QLatin1Char('&')) {
            for (const auto& e : entities) {
                const QLatin1String name(e.entity);
                if (QStringView(text).mid(i).startsWith(name, Qt::CaseInsensitive)) {
                    out += e.c;
                    i += name.size();
                    replaced = true;
                    break;
                }
            }
        }
        // An ampersand that starts none of the four entities is copied like any other character.
        if (!replaced)
            out += text.at(i++);
    }
    return out;
}

QString LinkMarkup::toRichText(const QString& markup)
{
    // Group 1 stays unset without an HREF. An anchor with any other attribute does not match and
    // is shown as text.
    static const QRegularExpression open(QStringLiteral("<a(?:\\s+href\\s*=\\s*\"([^\"]*)\")?\\s*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression close(QStringLiteral("</a\\s*>"), QRegularExpression::CaseInsensitiveOption);
    const QString text = markup.isNull() ? QString() : markup;
    QString out = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    qsizetype pos = 0;
    while (pos < text.size()) {
        const QRegularExpressionMatch start = open.match(text, pos);
        // The closing tag is searched only behind the opening one; if either is missing, the whole
        // rest is plain text.
        const QRegularExpressionMatch end = start.hasMatch() ? close.match(text, start.capturedEnd()) : QRegularExpressionMatch();
        if (!start.hasMatch() || !end.hasMatch()) {
            out += htmlEscaped(decodeEntities(text.mid(pos)));
            break;
        }
        out += htmlEscaped(decodeEntities(text.mid(pos, start.capturedStart() - pos)));
        const QString shown = decodeEntities(text.mid(start.capturedEnd(), end.capturedStart() - start.capturedEnd()));
        // The start is -1 only when HREF is absent, so HREF="" keeps its empty target instead of
        // taking the shown text.
        const QString target = start.capturedStart(1) >= 0 ? decodeEntities(start.captured(1)) : shown;
        out += QStringLiteral("<a href=\"") + htmlEscaped(target) + QStringLiteral("\">") + htmlEscaped(shown)
            + QStringLiteral("</a>");
        pos = end.capturedEnd();
    }
    out += QStringLiteral("</span>");
    return out;
}
