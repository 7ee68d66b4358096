#include "FeedbackWindowBase.h"

#include "addressparser/IMainWindow.h"
#include "util/JavaString.h"
#include "util/PreferenceStore.h"
#include "viewutils/UiHelper.h"

#include <QIcon>
#include <QLineEdit>

FeedbackWindowBase::FeedbackWindowBase(IMainWindow* application) : m_application(application)
{
    if (PreferenceStore* store = application ? application->getPreferenceStore() : nullptr)
        m_email = store->getString(EMAIL_KEY);
}

bool FeedbackWindowBase::activateOpenWindow()
{
    // A closed window waits for its deletion; it counts as gone.
    if (m_window.isNull() || !m_window->isVisible())
        return false;
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return true;
}

QWidget* FeedbackWindowBase::createWindow(const QString& title, const QString& icon, const QSize& defaultSize,
                                          const QSize& minimum)
{
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    window->setWindowIcon(QIcon(UiHelper::getImage(icon)));
    window->setMinimumSize(minimum);
    window->resize(m_size.value_or(defaultSize));
    if (m_location)
        window->move(*m_location);
    m_window = window;
    return window;
}

void FeedbackWindowBase::rememberInput(const QLineEdit* email)
{
    m_email = JavaString::trim(email->text());
    if (m_window) {
        m_size = m_window->size();
        m_location = m_window->pos();
    }
    if (PreferenceStore* store = m_application ? m_application->getPreferenceStore() : nullptr)
        store->setValue(EMAIL_KEY, m_email);
}
