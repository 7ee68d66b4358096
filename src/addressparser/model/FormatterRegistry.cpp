/*
 * Creates the formatters once, on first use, and hands out plain pointers to them. The registry
 * keeps ownership, so callers must not delete what they receive. Formatters are found by the name
 * they report themselves, while the text and e-mail lists keep a fixed order.
 */
#include "FormatterRegistry.h"

#include "AddressVO.h"
#include "EmailFormatterBase.h"
#include "PhoneNumberFormatter.h"
#include "TextFormatters.h"

#include <QHash>
#include <memory>
#include <vector>

namespace {
struct Registry {
    std::vector<std::unique_ptr<ValueFormatter>> owned;
    QHash<QString, ValueFormatter*> byName;
    QList<ValueFormatter*> text;
    QList<ValueFormatter*> email;

    // The raw pointer stays valid when the vector grows, because only the owning pointers move. A
    // second formatter with the same name would replace the first in the lookup.
    ValueFormatter* add(std::unique_ptr<ValueFormatter> f)
    {
        ValueFormatter* raw = f.get();
        byName.insert(raw->getName(), raw);
        owned.push_back(std::move(f));
        return raw;
    }

    Registry()
    {
        text = {add(std::make_unique<NopFormater>()), add(std::make_unique<CapitalizeFormatter>()),
                add(std::make_unique<CapitalizeFullFormatter>()), add(std::make_unique<LowercaseFormatter>()),
                add(std::make_unique<UppercaseFormatter>())};
        email = {add(std::make_unique<NoOperationEmail>()), add(std::make_unique<FirstnameLastnameEmailFormatter>()),
                 add(std::make_unique<LastnameFirstnameEmailFormatter>()), add(std::make_unique<BracketEmailFormatter>())};
        // The phone formatter is reachable by name only; it is in neither list.
        add(std::make_unique<PhoneNumberFormatter>());
    }
};

Registry& registry()
{
    static Registry r;
    return r;
}
} // namespace

ValueFormatter* FormatterRegistry::getFormatter(const QString& name, const QString& parameter)
{
    if (name.isNull())
        return nullptr;
    ValueFormatter* f = registry().byName.value(name, nullptr);
    // The parameter is set on the shared instance, so anyone still holding this pointer sees the
    // one from the latest lookup.
    if (f)
        f->setParameter(parameter);
    return f;
}

QList<ValueFormatter*> FormatterRegistry::textFormatters()
{
    return registry().text;
}

QList<ValueFormatter*> FormatterRegistry::emailFormatters()
{
    return registry().email;
}

// Ids must name real fields: getField also answers derived keys, but setField rejects them. The
// formatter sees the record as changed so far, so the order of ids can matter.
void FieldListTransformer::apply(const QStringList& fieldIds, AddressVO& record, const ValueFormatter& formatter)
{
    for (const QString& id : fieldIds) {
        const QString value = record.getField(id);
        if (!value.isNull())
            record.setField(formatter.format(value, record), id);
    }
}
