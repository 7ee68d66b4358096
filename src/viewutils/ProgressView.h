#pragma once

class QWidget;

/// The progress area of the main view as the job manager drives it. The
/// operations are called on the GUI thread, except showFailureState, which
/// the cleaner calls from its own thread (an implementation hands the change
/// to the GUI thread itself). A view detaches itself (attachProgressView
/// with nullptr) before it is destroyed.
class ProgressView {
public:
    virtual ~ProgressView() = default;
    /// Starts the moving bar unless it moves already; enables the picture button.
    virtual void startAnimation() = 0;
    virtual void stopAnimation() = 0;
    /// The error picture (true) or the progress picture (false) on the button.
    virtual void showFailureState(bool failed) = 0;
    virtual void setButtonEnabled(bool enabled) = 0;
    /// Opens the list of jobs over the bar's window.
    virtual void openProgressView() = 0;
};
