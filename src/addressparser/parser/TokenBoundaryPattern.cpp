/*
 * Compiles each added text between token boundaries; MultiLine lets a token also start or end at
 * an inner line break.
 */
#include "TokenBoundaryPattern.h"

const NullCallback& NullCallback::instance()
{
    static const NullCallback callback;
    return callback;
}

bool TokenBoundaryPattern::add(const QString& text)
{
    m_patterns.push_back(Regex::compileRule(QStringLiteral("(^|[ :])") + text + QStringLiteral("($|[ .,|-])"),
                                            Regex::MultiLine));
    return true;
}
