#pragma once

#include <QPointer>

class ProgressStopBar;

/// What the error button of a job's progress row runs: the job's failure in
/// the error box, each element of its cause chain one line of the details,
/// or a notice that the job has none. Every press makes a new one.
class ExportErrorDialog {
public:
    explicit ExportErrorDialog(ProgressStopBar* bar);

    /// On the GUI thread, over the program's active window (none: no
    /// parent). Blocks until the box is closed.
    void run();

private:
    QPointer<ProgressStopBar> m_bar;
};
