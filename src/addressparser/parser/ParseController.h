#pragma once

#include <memory>

class AddressVO;
class PreferenceStore;
class ProgressMonitor;

/// The entry of the address parser: normalises the record's input text
/// into input lines, builds the chosen parser variant, lets it parse and,
/// when asked to, applies the user's address formats.
class ParseController {
public:
    explicit ParseController(PreferenceStore* preferenceStore) : m_preferenceStore(preferenceStore) {}
    virtual ~ParseController() = default;

    virtual void setApplyFormats(bool flag) { m_applyFormats = flag; }
    bool applyFormats() const { return m_applyFormats; }
    /// One parse; the record is filled in place. A null monitor is never cancelled.
    virtual void run(AddressVO* record, std::shared_ptr<ProgressMonitor> monitor);
    /// The input normalisation of run alone.
    virtual void prepareInput(AddressVO* record);

private:
    bool m_applyFormats = true;
    PreferenceStore* m_preferenceStore;
};
