#pragma once

#include "StartupTrayPage.h"

#include <memory>

/// The first-steps page of the side tray: three numbered steps with pictures.
class FirstStepsDialogTray : public StartupTrayPage {
public:
    static inline const QString ID = QStringLiteral("FIRST_STEPS");
    static inline const QString SHOWN_PREFIX = QStringLiteral("FIRST_STEPS_");
    FirstStepsDialogTray(SideTrayArea* area, IPlugin* application);
    static bool showAtStart(IPlugin* application) { return StartupTrayPage::showAtStart(application, SHOWN_PREFIX); }

protected:
    void buildContents(QWidget* page, QVBoxLayout* layout) override;

private:
    std::shared_ptr<ListenerBase> m_examples;
};
