#pragma once

#include "ParserStep.h"

#include <memory>

class AddressVO;
class PreferenceStore;
class TextLines;

/// Takes labelled values ("Nachname: Müller") out of the lines that no
/// recognition stage claimed. The web-form library provides it; the parser
/// only knows this interface, so it runs without one as before.
class LabelledValueExtraction {
public:
    virtual ~LabelledValueExtraction() = default;
    virtual void extractFields(PreferenceStore& store, AddressVO& record, TextLines& lines) = 0;
};

namespace WebFormFieldStage {
/// The extraction the parse stage runs; null removes it. Thread-safe.
void install(std::shared_ptr<LabelledValueExtraction> extraction);
std::shared_ptr<LabelledValueExtraction> installed();
} // namespace WebFormFieldStage

/// The web-form stage's step: the extraction works on a copy of the record,
/// so a step abandoned at the time limit cannot reach the parse's record.
class WebFormFieldStep : public ParserStep {
public:
    WebFormFieldStep(std::shared_ptr<ProgressMonitor> monitor, std::shared_ptr<LabelledValueExtraction> extraction,
                     PreferenceStore* store, const AddressVO& record);
    ~WebFormFieldStep() override;

    void parse(TextLines& lines) override;
    QString stepName() const override;
    /// Every field the extraction changed, into `record`.
    void copyChangedFields(AddressVO& record) const;

private:
    std::shared_ptr<LabelledValueExtraction> m_extraction;
    PreferenceStore* m_store;
    std::unique_ptr<AddressVO> m_before;
    std::unique_ptr<AddressVO> m_work;
};
