#pragma once
// Helpers of the web-form widget tests: answering a modal dialog from
// inside its own loop, and a clean program-wide field store per test.

#include "addressparser/extractfields/ExtractorFieldsStore.h"
#include "addressparser/extractfields/ExtractFieldsInputDialog.h"

#include <QApplication>
#include <QTimer>
#include <functional>

namespace webformtest {

/// Runs `act` on the next modal dialog of type Dialog once its loop runs.
template <typename Dialog>
void whenModal(std::function<void(Dialog&)> act)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        if (auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*dialog);
        }
    });
    timer->start();
}

inline void freshFields()
{
    ExtractorFieldsStore::instance().reset();
    ExtractFieldsInputDialog::resetLabelsReadForTesting();
}

inline ExtractorField* field(const char* id)
{
    return ExtractorFieldsStore::instance().getField(QLatin1String(id));
}

} // namespace webformtest
