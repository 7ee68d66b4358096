#pragma once

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>

class IMainWindow;
class QLineEdit;

/// What the support request and the crash report share: one window per
/// run, the e-mail address kept under "sendbug.name", and the size and
/// place the window had when the user last pressed Close or Send.
class FeedbackWindowBase {
public:
    static inline const QString EMAIL_KEY = QStringLiteral("sendbug.name");

    explicit FeedbackWindowBase(IMainWindow* application);
    virtual ~FeedbackWindowBase() = default;

    QWidget* getWindow() const { return m_window.data(); }
    QString getEmail() const { return m_email; }
    IMainWindow* getApplication() const { return m_application; }

protected:
    /// Brings an open window to the front; false when there is none.
    bool activateOpenWindow();
    /// A new top-level window (deleted when closed) at the remembered size
    /// and place, else at `defaultSize` where the system puts it.
    QWidget* createWindow(const QString& title, const QString& icon, const QSize& defaultSize, const QSize& minimum);
    /// Keeps the e-mail (trimmed), the window's size and place, and stores
    /// the e-mail in the settings.
    void rememberInput(const QLineEdit* email);

private:
    IMainWindow* m_application;
    QString m_email;
    QPointer<QWidget> m_window;
    std::optional<QSize> m_size;
    std::optional<QPoint> m_location;
};
