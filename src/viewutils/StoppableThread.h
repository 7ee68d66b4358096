#pragma once

#include <QString>
#include <QThread>
#include <memory>

/// Base of threads that are asked to stop through a shared flag. `Flag` is
/// the flag type the worker code reads (set() / isSet(), e.g. the parser's
/// ParseFlag); kept a parameter so the UI components need not know it.
/// Subclasses put their work into run() and poll isStopRequested().
template <typename Flag>
class StoppableThread : public QThread {
public:
    StoppableThread() : m_flag(std::make_shared<Flag>()) {}
    explicit StoppableThread(const QString& name) : StoppableThread() { setObjectName(name); }

    void requestStop() { m_flag->set(); }
    bool isStopRequested() const { return m_flag->isSet(); }
    /// The flag itself, for code that runs inside the thread.
    std::shared_ptr<Flag> getStopFlag() const { return m_flag; }

private:
    const std::shared_ptr<Flag> m_flag;
};
