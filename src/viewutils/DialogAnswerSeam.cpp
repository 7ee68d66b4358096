#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ModalRun.h"

#include <QDialog>
#include <QList>
#include <memory>
#include <mutex>

namespace {
std::mutex g_mutex;
std::shared_ptr<DialogAnswerSeam::Handler> g_handler;
std::shared_ptr<DialogAnswerSeam::PathHandler> g_pathHandler;
} // namespace

void DialogAnswerSeam::setHandler(Handler handler)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (handler)
        g_handler = std::make_shared<Handler>(std::move(handler));
    else
        g_handler.reset();
}

bool DialogAnswerSeam::hasHandler()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_handler != nullptr;
}

int DialogAnswerSeam::exec(QDialog& dialog, const DialogRequest& request)
{
    std::shared_ptr<Handler> handler;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        handler = g_handler;
    }
    if (handler)
        return (*handler)(request);
    return ModalRun::exec(dialog);
}

struct ScopedDialogAnswers::Impl {
    mutable std::mutex mutex;
    QList<DialogRequest> requests;
};

ScopedDialogAnswers::ScopedDialogAnswers(int answer)
    : d(new Impl)
{
    Impl* impl = d;
    DialogAnswerSeam::setHandler([impl, answer](const DialogRequest& request) {
        std::lock_guard<std::mutex> lock(impl->mutex);
        impl->requests.append(request);
        return answer;
    });
}

ScopedDialogAnswers::~ScopedDialogAnswers()
{
    DialogAnswerSeam::setHandler({});
    delete d;
}

QList<DialogRequest> ScopedDialogAnswers::requests() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->requests;
}

int ScopedDialogAnswers::count() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->requests.size();
}

void DialogAnswerSeam::setPathHandler(PathHandler handler)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (handler)
        g_pathHandler = std::make_shared<PathHandler>(std::move(handler));
    else
        g_pathHandler.reset();
}

QString DialogAnswerSeam::choosePath(const DialogRequest& request, const std::function<QString()>& choose)
{
    std::shared_ptr<PathHandler> handler;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        handler = g_pathHandler;
    }
    if (handler)
        return (*handler)(request);
    return choose();
}

struct ScopedPathAnswers::Impl {
    mutable std::mutex mutex;
    QList<QString> answers;
    QList<DialogRequest> requests;
};

ScopedPathAnswers::ScopedPathAnswers(QList<QString> answers)
    : d(new Impl)
{
    d->answers = std::move(answers);
    Impl* impl = d;
    DialogAnswerSeam::setPathHandler([impl](const DialogRequest& request) {
        std::lock_guard<std::mutex> lock(impl->mutex);
        impl->requests.append(request);
        return impl->answers.isEmpty() ? QString() : impl->answers.takeFirst();
    });
}

ScopedPathAnswers::~ScopedPathAnswers()
{
    DialogAnswerSeam::setPathHandler({});
    delete d;
}

QList<DialogRequest> ScopedPathAnswers::requests() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->requests;
}
