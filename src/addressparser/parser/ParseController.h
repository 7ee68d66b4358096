#pragma once

#include <memory>

class AddressVO;
class PreferenceStore;
class ProgressMonitor;

/// Front door of the parser: splits the record's input into clean lines,
/// sets up the parser variant the settings pick, runs it, and optionally
/// reshapes the result with the user's address formats.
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
