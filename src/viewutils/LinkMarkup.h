#pragma once

#include <QString>

/// Link text as the program's hint and notice texts write it: `<A HREF="x">y</A>`
/// and `<A>y</A>` (any case) are links, the entities &lt; &gt; &amp; &quot;
/// stand for their characters, "\n" breaks the line and everything else is
/// shown as written. Callers escape text they put into such markup.
namespace LinkMarkup {

/// The same text as Qt rich text for a label; a link without HREF has its
/// own text as target.
QString toRichText(const QString& markup);

/// The shown text with the entities replaced (for measuring and tests).
QString decodeEntities(const QString& text);

} // namespace LinkMarkup
