/*
 * Holds a field's fixed id and extractor beside its replaceable label list. Only the labels change
 * after construction, so only they are guarded by the mutex.
 */
#include "ExtractorField.h"

#include "addressparser/parser/FieldExtractor.h"
#include "util/AssertUtil.h"
#include "util/JavaString.h"

ExtractorField::ExtractorField(const QString& id, std::unique_ptr<FieldExtractor> extractor)
    : m_id(id), m_extractor(std::move(extractor))
{
}

// Defined here because destroying the unique_ptr needs the complete FieldExtractor type, which the
// header only forward-declares.
ExtractorField::~ExtractorField() = default;

QStringList ExtractorField::getIdentifiers() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_identifiers;
}

void ExtractorField::setIdentifiers(const std::optional<QStringList>& identifiers)
{
    AssertUtil::isNotNull(identifiers, QStringLiteral("Identifier"));
    std::lock_guard<std::mutex> lock(m_mutex);
    m_identifiers = *identifiers;
}

void ExtractorField::clearIdentifiers()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_identifiers.clear();
}

qint32 ExtractorField::hashCode() const
{
    const qint32 idHash = m_id.isNull() ? 0 : JavaString::hashCode(m_id);
    // The sum is made unsigned so that it wraps instead of overflowing a signed int: 2147483647 +
    // 31 gives -2147483618.
    return static_cast<qint32>(31u + static_cast<quint32>(idHash));
}

QString ExtractorField::toString() const
{
    QString text = (m_id.isNull() ? QStringLiteral("null") : m_id) + QStringLiteral(" -> {");
    // Works on a copy, as getIdentifiers takes the non-recursive mutex itself and must not be
    // called with it held.
    const QStringList ids = getIdentifiers();
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (i > 0)
            text += QStringLiteral(", ");
        text += ids.at(i).isNull() ? QStringLiteral("null") : ids.at(i);
    }
    return text + QLatin1Char('}');
}
