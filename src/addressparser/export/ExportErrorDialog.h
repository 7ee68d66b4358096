#pragma once

#include <memory>

class ProgressThreadRunner;
class QWidget;

/// What the error button of a job's progress row shows: the job's failure
/// with each of its causes as the details, or a notice that it has none.
class ExportErrorDialog {
public:
    /// On the GUI thread; `parent` may be null.
    static void run(QWidget* parent, const std::shared_ptr<ProgressThreadRunner>& job);
};
