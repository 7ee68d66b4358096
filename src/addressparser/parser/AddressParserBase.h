#pragma once

#include "ParserStep.h"
#include "ProgressMonitor.h"
#include "TextLines.h"

#include <functional>
#include <memory>

class AddressVO;
class PreferenceStore;
class PhoneRecognizer;

/// The parser interface the parse controller calls.
class AddressTextParser {
public:
    virtual ~AddressTextParser() = default;
    virtual void parse(std::shared_ptr<ProgressMonitor> monitor, PreferenceStore* preferenceStore, AddressVO* record) = 0;
};

/// The state of one parse and its stages. A stage with a step snapshots the
/// lines, runs the step under the time limit and copies its results into
/// the record, or puts the snapshot back when the step was abandoned. The
/// variants choose which stages run in which order.
class AddressParserBase {
public:
    AddressParserBase() = default;
    virtual ~AddressParserBase() = default;
    AddressParserBase(const AddressParserBase&) = delete;
    AddressParserBase& operator=(const AddressParserBase&) = delete;

    virtual void completeCountryName();
    virtual void emptyStage() {}
    virtual void parsePhones();
    virtual void parsePhonesSecondPass();
    virtual void countryFromDiallingCode();
    virtual void parse(std::shared_ptr<ProgressMonitor> monitor, PreferenceStore* preferenceStore, AddressVO* record) = 0;

    void copyPhoneFields(const PhoneRecognizer& step);
    void countryNameForIso();

    std::shared_ptr<TextLines> lines() const { return m_lines; }
    /// Once the monitor is cancelled the remaining recognition stages are
    /// skipped; the closing steps of a variant still run.
    bool isCanceled() const { return m_monitor && m_monitor->isCanceled(); }

protected:
    /// The generic stage: snapshot, build (with the record set), run under
    /// the time limit, then copy on completion or restore the snapshot. Never
    /// throws. Returns true when the step completed and was copied.
    bool runStage(const std::function<std::shared_ptr<ParserStep>()>& build,
                  const std::function<void(ParserStep&)>& copy);
    /// Fills the lines from the record's line list and takes the parse's state.
    void beginParse(std::shared_ptr<ProgressMonitor> monitor, PreferenceStore* preferenceStore, AddressVO* record);

    std::shared_ptr<TextLines> m_lines;
    std::shared_ptr<TextLines> m_spareLines; // the last unused snapshot
    std::shared_ptr<ProgressMonitor> m_monitor;
    PreferenceStore* m_preferenceStore = nullptr;
    AddressVO* m_record = nullptr;
};
