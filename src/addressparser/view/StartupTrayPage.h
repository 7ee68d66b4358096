#pragma once

#include "addressparser/TrayPage.h"

#include "viewutils/ListenerBase.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class IPlugin;
class PreferenceStore;
class QVBoxLayout;
class SideTrayArea;

/// What the three start-up pages of the side tray share: an id, a title, a
/// "shown" setting that the page sets as the first step of building its
/// contents, a white page with a close tool at the top right, and the host
/// control the tray hands it.
class StartupTrayPage : public TrayPage {
public:
    StartupTrayPage(SideTrayArea* area, IPlugin* application, QString id, QString title, QString shownKey);

    QString getTitle() const override { return m_title; }
    QString getId() const override { return m_id; }
    QWidget* createContents(QWidget* parent) override;
    bool isClosable() const override { return true; }

    void setHost(QWidget* host) { m_host = host; }
    QWidget* getHost() const { return m_host; }
    QWidget* getHostControl() const { return m_host; }
    QString getShownKey() const { return m_shownKey; }
    SideTrayArea* getArea() const { return m_area; }
    SideTrayArea* getTray() const { return m_area; }
    IPlugin* getApplication() const { return m_application; }
    PreferenceStore* getPreferenceStore() const;
    /// "<prefix><edition id>_<version>".
    static QString shownKey(const QString& prefix);
    /// True while the page's setting is false (absent counts false).
    static bool showAtStart(IPlugin* application, const QString& prefix);

protected:
    /// The page's own controls, below the close tool.
    virtual void buildContents(QWidget* page, QVBoxLayout* layout) = 0;
    /// The close tool's tip.
    virtual QString closeToolTip() const;

private:
    SideTrayArea* m_area;
    IPlugin* m_application;
    QString m_id;
    QString m_title;
    QString m_shownKey;
    QPointer<QWidget> m_host;
    std::shared_ptr<ListenerBase> m_closeAction;
};

/// Closes the tab of one start-up page.
class StartupPageCloseAction : public ListenerBase {
public:
    StartupPageCloseAction(SideTrayArea* area, const QString& id) : m_area(area), m_id(id) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    SideTrayArea* m_area;
    QString m_id;
};
class WelcomeDialogCloseAction : public StartupPageCloseAction {
public:
    using StartupPageCloseAction::StartupPageCloseAction;
};
class FirstStepsCloseAction : public StartupPageCloseAction {
public:
    using StartupPageCloseAction::StartupPageCloseAction;
};
class VideosTrayCloseAction : public StartupPageCloseAction {
public:
    using StartupPageCloseAction::StartupPageCloseAction;
};
