/*
 * Turns the text behind a form label into address fields: the value is cut out, split into lines,
 * read by the address rule step, and the step's block goes into the record. The copy comes last,
 * so a missing label value or an unsuccessful run returns false before copyRuleResult writes
 * anything.
 */
#include "AddressExtractor.h"

#include "AddressLineSplitter.h"
#include "AddressRuleRecognizer.h"
#include "addressparser/model/AddressFieldGroup.h"
#include "addressparser/model/AddressVO.h"

void AddressExtractor::copyRuleResult(AddressVO& record, const AddressRuleRecognizer& step)
{
    // The block is the neutral carrier between step and record; some names change on the way, such
    // as groupOrder to streetOrder and poBox to postfach.
    AddressBlockValues block;
    block.streetOrder = step.groupOrder;
    block.house = step.house;
    block.street1 = step.street1.street;
    block.street1Number = step.street1.number;
    block.street2 = step.street2.street;
    block.street2Number = step.street2.number;
    block.city = step.city;
    block.zip = step.zip;
    block.state = step.state;
    block.countryIso = step.countryIso;
    block.countryIsoHint = step.countryIsoHint;
    block.postfach = step.poBox;
    block.postfachZip = step.poBoxZip;
    block.postfachCity = step.poBoxCity;
    AddressFieldGroup::applyTo(record, block);
}

bool AddressExtractor::extract(const QString& text, const QStringList* identifiers, const QStringList* stopIdentifiers,
                               AddressVO& record, const QString&)
{
    QString value = extractAfterLabel(text, identifiers, stopIdentifiers);
    if (value.isNull())
        return false;
    value = AddressLineSplitter::splitLines(value, QStringLiteral("<AUTO>"));
    AddressRuleRecognizer::loadRules();
    auto step = std::make_shared<AddressRuleRecognizer>(std::nullopt, quietMonitor());
    if (!runStepOnValue(value, step))
        return false;
    copyRuleResult(record, *step);
    return true;
}
