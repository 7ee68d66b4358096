#pragma once

#include "StartupTrayPage.h"

#include <QList>
#include <memory>

/// The welcome page of the side tray: first things to try and support.
class WelcomeDialog : public StartupTrayPage {
public:
    static inline const QString ID = QStringLiteral("WELCOME");
    static inline const QString SHOWN_PREFIX = QStringLiteral("WELCOME_DIALOG_");
    WelcomeDialog(SideTrayArea* area, IPlugin* application);
    static bool showAtStart(IPlugin* application) { return StartupTrayPage::showAtStart(application, SHOWN_PREFIX); }

protected:
    void buildContents(QWidget* page, QVBoxLayout* layout) override;
    QString closeToolTip() const override { return QStringLiteral("Close"); }

private:
    QList<std::shared_ptr<ListenerBase>> m_links;
};
