#pragma once

#include "util/PreferenceStore.h"
#include "viewutils/MainWindowInterface.h"
#include "viewutils/ProgressView.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

class FakeWindow : public MainWindowInterface {
public:
    PreferenceStore* getPreferenceStore() override { return &store; }
    PreferenceStore store;
};

/// Records what the manager asks of the progress area, and on which thread.
class FakeProgressView : public ProgressView {
public:
    void startAnimation() override { record(QStringLiteral("start")); }
    void stopAnimation() override { record(QStringLiteral("stop")); }
    void showFailureState(bool failed) override
    {
        record(QStringLiteral("failure"));
        failureShown = failed;
    }
    void setButtonEnabled(bool enabled) override
    {
        record(QStringLiteral("button"));
        buttonEnabled = enabled;
    }
    void openProgressView() override { record(QStringLiteral("open")); }

    // Not guarded by a lock, so tests read it on the thread that makes the calls.
    QStringList calls;
    bool failureShown = false;
    bool buttonEnabled = false;
    bool offGuiCall = false;

private:
    void record(const QString& call)
    {
        // Once set, the flag stays set, so one call from a wrong thread remains visible. An
        // application object must exist here.
        offGuiCall |= QThread::currentThread() != QCoreApplication::instance()->thread();
        calls.append(call);
    }
};
