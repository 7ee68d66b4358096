#pragma once

#include "viewutils/AvoidableComponentDelegator.h"
#include "viewutils/SimpleDialog.h"

class QCoreApplication;
class ToggleDialogContentCreator;

/// One toggle dialog on the GUI thread: opens it and reports the answer and
/// whether it is to be shown again into the caller's two holders.
class ToggleDialogRunnable : public SimpleDialogHelper {
public:
    /// The holders belong to the caller and must outlive run(); `showAgain`
    /// keeps its value after Cancel or a closed window.
    ToggleDialogRunnable(QCoreApplication* display, ToggleDialogContentCreator* creator, int* returnCode,
                         bool* showAgain);

    void run();

    QWidget* createContents(QWidget* parent) override;
    void setResult(int result) override;

private:
    QCoreApplication* m_display;
    ToggleDialogContentCreator* m_creator;
    int* m_returnCode;
    bool* m_showAgain;
    AvoidableComponentDelegator m_delegator;
    int m_result = 0;
};
