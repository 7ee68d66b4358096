#pragma once

#include <QDialog>
#include <QList>
#include <memory>

class IPlugin;
class ListenerBase;

/// The welcome page as a window of its own (not modal), sharing the
/// welcome page's "shown" setting.
class WelcomeMessageDialog : public QDialog {
public:
    /// Activates the open window, or builds and shows a new one; returns at once.
    static void show(IPlugin* application, QWidget* parent);
    static bool showAtStart(IPlugin* application);
    static WelcomeMessageDialog* instance();

    IPlugin* getApplication() const { return m_application; }
    /// Window title: "Welcome to" + edition title + version.
    static QString titleText();

private:
    WelcomeMessageDialog(QWidget* parent, IPlugin* application);
    /// The welcome's content below the (empty) message; it takes the focus.
    QWidget* createCustomArea();

    IPlugin* m_application;
    QList<std::shared_ptr<ListenerBase>> m_links;
};
