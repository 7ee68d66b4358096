/*
 * Builds the table of format groups, which says what fields share one chosen formatter, what
 * formatters a group offers and what its sample text is. The table is made on first use and handed
 * out by reference. The group ids also form part of the keys under which AddressFormatter looks up
 * a format.
 */
#include "AddressFormatElement.h"

#include "FormatterRegistry.h"
#include "TextFormatters.h"

#include <memory>
#include <vector>

namespace {
QString f(const char* name)
{
    return QStringLiteral("AddressVO_") + QLatin1String(name);
}

ValueFormatter* ownNop()
{
    // Each phone group holds a no-op formatter of its own.
    static std::vector<std::unique_ptr<NopFormater>> keep;
    // The static vector owns the formatter. When it grows, only the owning pointers move, so the
    // raw pointers given out earlier stay valid.
    keep.push_back(std::make_unique<NopFormater>());
    return keep.back().get();
}
} // namespace

const QList<AddressFormatElement>& AddressFormatElement::all()
{
    // Initialisation of a local static runs once even with several threads, which also covers
    // ownNop, called only from here.
    static const QList<AddressFormatElement> groups = [] {
        const QList<ValueFormatter*> text = FormatterRegistry::textFormatters();
        const QList<ValueFormatter*> email = FormatterRegistry::emailFormatters();
        // Street, Email and Phone cover several fields, the other groups one each.
        return QList<AddressFormatElement>{
            {f("Company"), {f("Company")}, text, QStringLiteral("Example Ltd")},
            {f("First_Name"), {f("First_Name")}, text, QStringLiteral("Anna")},
            {f("Last_Name"), {f("Last_Name")}, text, QStringLiteral("Muster")},
            {f("Salutation"), {f("Salutation")}, text, QStringLiteral("Frau")},
            {QStringLiteral("AddressFieldGroups_Street"), {f("street1"), f("street2")}, text, QStringLiteral("Samplestreet 1")},
            {f("City"), {f("City")}, text, QStringLiteral("12345 Sampletown")},
            {f("State"), {f("State")}, text, QStringLiteral("XY")},
            {f("Country"), {f("Country")}, text, QStringLiteral("Exampleland")},
            {f("Email"), {f("Email"), f("Email_2")}, email, QStringLiteral("anna.muster@example.com")},
            {f("Web_Site"), {f("Web_Site")}, text, QStringLiteral("www.example.com")},
            {f("Phone"), {f("Phone_2"), f("Phone"), f("Pager")}, {ownNop()}, QStringLiteral("+49 0000 00 000 01")},
            {f("Fax"), {f("Fax")}, {ownNop()}, QStringLiteral("+49 0000 00 000 02")},
            {f("Mobile"), {f("Mobile")}, {ownNop()}, QStringLiteral("+49 0000 00 000 01")},
        };
    }();
    return groups;
}
