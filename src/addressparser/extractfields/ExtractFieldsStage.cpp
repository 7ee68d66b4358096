/*
 * Connects the parser's WebFormFieldStage to the shared ExtractorFieldsStore through a small
 * adapter that keeps no state.
 */
#include "ExtractFieldsStage.h"

#include "ExtractorFieldsStore.h"
#include "addressparser/parser/WebFormFieldStage.h"

namespace {
class StoreExtraction : public LabelledValueExtraction {
public:
    void extractFields(PreferenceStore& store, AddressVO& record, TextLines& lines) override
    {
        ExtractorFieldsStore::instance().extractFields(store, record, lines);
    }
};
} // namespace

void ExtractFieldsStage::install()
{
    // An extraction that is already installed stays in place, whoever installed it.
    if (!WebFormFieldStage::installed())
        WebFormFieldStage::install(std::make_shared<StoreExtraction>());
}
