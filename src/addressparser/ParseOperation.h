#pragma once

#include <QPointer>
#include <QString>
#include <memory>

class AddressParser;
class AddressVO;
class ProgressMonitor;

// One parse of the main view's input and the small tasks through which it,
// and text captured by hot key, reach the view on the GUI thread.

/// One parse run: reads the input on the GUI thread, parses on the
/// progress dialog's worker thread and hands the record back to the view.
/// The view is only ever looked at on the GUI thread.
class ParseOperation {
public:
    ParseOperation(AddressParser* view, bool exportAfter);
    /// On the worker thread.
    void run(ProgressMonitor& monitor);

    AddressParser* view() const { return m_view.data(); }

private:
    QPointer<AddressParser> m_view;
    bool m_exportAfter;
};

/// Takes the view's input text into the new record and pushes the view's
/// separator and flat-table choice into the parser settings (GUI thread).
class ParseInputReader {
public:
    ParseInputReader(std::shared_ptr<AddressVO> record, const ParseOperation& operation);
    /// False when the view has gone.
    bool run() const;

private:
    std::shared_ptr<AddressVO> m_record;
    const ParseOperation& m_operation;
};

/// Shows the view's record in the form, then exports at once when asked
/// and "export.immediately" is on (GUI thread).
class ShowParseResultRunnable {
public:
    ShowParseResultRunnable(AddressParser* view, bool exportAfter);
    void run() const;

private:
    QPointer<AddressParser> m_view;
    bool m_exportAfter;
};

/// A captured text into the view's selected input, then parsed (GUI thread).
class CapturedTextRunnable {
public:
    CapturedTextRunnable(const QString& text, AddressParser* view);
    void run() const;

private:
    QString m_text;
    QPointer<AddressParser> m_view;
};
