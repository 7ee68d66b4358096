#pragma once

#include "addressparser/IMainWindow.h"
#include "util/PreferenceStore.h"

#include <QStringList>

/// The application window as the dialogs see it: a store of its own and a
/// record of the preference pages asked for.
class FakeMainWindow : public IMainWindow {
public:
    QString getVersion() const override { return QStringLiteral("2.4.5"); }
    QString getApplicationName() const override { return QStringLiteral("Karvelo LiteLine"); }
    void closeShell() override {}
    int run() override { return 0; }
    PreferenceStore* getPreferenceStore() override { return &store; }
    ProgressThreadManager* getProgressManager() override { return nullptr; }
    void refreshUserDefinedFields(bool) override {}
    QApplication* getDisplay() override { return nullptr; }
    void showText(const QString&, bool) override {}
    void openPreferences(const QString& nodeId, bool) override { preferencePages.append(nodeId); }
    void openStartPage(const QString&) override {}

    PreferenceStore store;
    QStringList preferencePages;
};
