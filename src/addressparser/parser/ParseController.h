#pragma once

#include <QString>
#include <atomic>
#include <memory>

class AddressVO;
class PreferenceStore;
class ProgressMonitor;

/// What one run does beyond the parse itself. It travels with the run, so
/// two runs on one controller never see each other's choice.
struct ParseRunOptions {
    /// Reshape the result with the user's address formats.
    bool applyFormats = true;
};

/// Front door of the parser: splits the record's input into clean lines,
/// sets up the parser variant the settings pick, runs it, and optionally
/// reshapes the result with the user's address formats.
class ParseController {
public:
    /// The most characters (UTF-16 units) of one input that the recognition
    /// steps see. Longer inputs reach the controller from table and web
    /// inputs and from karvex-dev (the main view cuts at 4,000); their text
    /// is cut at the last line break within the limit, so a parse never
    /// takes more than about the time of one such text. The record's raw
    /// input text keeps all of it.
    static constexpr qsizetype kMaxParsedLength = 1 << 20;

    explicit ParseController(PreferenceStore* preferenceStore) : m_preferenceStore(preferenceStore) {}
    virtual ~ParseController() = default;

    /// The choice for runs that bring no options of their own; meant for
    /// the controller's owner before its first run, not for shared use.
    virtual void setApplyFormats(bool flag) { m_applyFormats = flag; }
    bool applyFormats() const { return m_applyFormats; }
    /// One parse; the record is filled in place. A null monitor is never
    /// cancelled. Safe for several threads at once on one controller.
    virtual void run(AddressVO* record, std::shared_ptr<ProgressMonitor> monitor, const ParseRunOptions& options);
    /// As above with the controller's own choice of formats.
    void run(AddressVO* record, std::shared_ptr<ProgressMonitor> monitor)
    {
        run(record, std::move(monitor), ParseRunOptions{applyFormats()});
    }
    /// The input normalisation of run alone (the cut to kMaxParsedLength included).
    virtual void prepareInput(AddressVO* record);

    /// The text cut to kMaxParsedLength as run cuts it.
    static QString boundedText(const QString& text);

private:
    std::atomic<bool> m_applyFormats{true};
    PreferenceStore* m_preferenceStore;
};
