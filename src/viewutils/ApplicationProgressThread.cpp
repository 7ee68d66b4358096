#include "viewutils/ApplicationProgressThread.h"

#include "viewutils/ListenerBase.h"
#include "viewutils/ProgressThreadManager.h"

ApplicationProgressThread::ApplicationProgressThread(ProgressThreadManager* manager, QProgressBar* progressBar,
                                                     QLineEdit* countField, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
    , m_progressBar(progressBar)
    , m_countField(countField)
    , m_maximum(progressBar != nullptr ? progressBar->maximum() : 0)
{
    setObjectName(name());
    m_timer.setInterval(PERIOD_MS);
    connect(&m_timer, &QTimer::timeout, this, [this]() { ListenerBase::guard([this]() { step(); }); });
    if (progressBar != nullptr)
        connect(progressBar, &QObject::destroyed, this, [this]() { stopRunning(); });
}

void ApplicationProgressThread::start()
{
    if (m_running || m_ended)
        return;
    m_running = true;
    m_alive = true;
    m_position = 0;
    m_timer.start();
    step();
}

void ApplicationProgressThread::stopRunning()
{
    m_running = false;
}

void ApplicationProgressThread::step()
{
    if (!m_alive)
        return;
    if (!m_running || m_progressBar.isNull()) {
        m_timer.stop();
        m_alive = false;
        m_ended = true;
        update(0, QStringLiteral(""));
        return;
    }
    int position = m_position + STEP;
    if (position >= m_maximum)
        position = STEP;
    if (position >= m_maximum)
        return; // a bar too short to move: only the count could change, and nothing shows it
    m_position = position;
    const int n = m_manager != nullptr ? m_manager->countRunningJobs() : 0;
    update(position, n != 0 ? QString::number(n) : QStringLiteral(""));
}

void ApplicationProgressThread::update(int position, const QString& text)
{
    if (!m_progressBar.isNull())
        m_progressBar->setValue(position);
    if (!m_countField.isNull())
        m_countField->setText(text);
}
