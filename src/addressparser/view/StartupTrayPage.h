#pragma once

#include "addressparser/TrayPage.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class IPlugin;
class SideTrayArea;

/// What the three start-up pages of the side tray share: an id, a title, a
/// "shown" setting that the page sets once it has built its contents, and
/// the host control the tray hands it. Their contents are a title for now;
/// the pages with their links and texts come later.
class StartupTrayPage : public TrayPage {
public:
    StartupTrayPage(SideTrayArea* area, IPlugin* application, QString id, QString title, QString shownKey);

    QString getTitle() const override { return m_title; }
    QString getId() const override { return m_id; }
    QWidget* createContents(QWidget* parent) override;
    bool isClosable() const override { return true; }

    void setHost(QWidget* host) { m_host = host; }
    QWidget* getHost() const { return m_host; }
    QString getShownKey() const { return m_shownKey; }
    SideTrayArea* getArea() const { return m_area; }
    /// "<prefix><edition id>_<version>".
    static QString shownKey(const QString& prefix);

private:
    SideTrayArea* m_area;
    IPlugin* m_application;
    QString m_id;
    QString m_title;
    QString m_shownKey;
    QPointer<QWidget> m_host;
};
