/*
 * Translates two boolean settings into the record fields they hide. Settings are read afresh on
 * each call, so a change takes effect at once. A loaded store is required, since
 * ModelPreferences::store() throws without one.
 */
#include "FieldSuppression.h"

#include "ModelPreferences.h"
#include "util/PreferenceStore.h"

namespace {
const QString kStateKey = QStringLiteral("field.state.suppress");
const QString kCountryKey = QStringLiteral("field.country.suppress");
// One setting hides the country's name, code and hint together; the post box country is not among
// them.
const QStringList kCountryIds = {QStringLiteral("AddressVO_Country"), QStringLiteral("AddressVO_CountryISO"),
                                 QStringLiteral("AddressVO_CountryISO_hint")};
} // namespace

QStringList FieldSuppression::getSuppressedFieldIds()
{
    const PreferenceStore& store = ModelPreferences::store();
    QStringList ids;
    if (store.getBoolean(kStateKey))
        ids.append(QStringLiteral("AddressVO_State"));
    if (store.getBoolean(kCountryKey))
        ids.append(kCountryIds);
    return ids;
}

bool FieldSuppression::isSuppressed(const QString& id)
{
    // A null id, like an id no setting covers, is answered without touching the store.
    if (id.isNull())
        return false;
    if (id == QLatin1String("AddressVO_State"))
        return ModelPreferences::store().getBoolean(kStateKey);
    if (kCountryIds.contains(id))
        return ModelPreferences::store().getBoolean(kCountryKey);
    return false;
}
