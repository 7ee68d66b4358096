#include "ExportWiring.h"

#include "AddressParser.h"
#include "MainShell.h"
#include "MainWindow.h"
#include "ShellContributions.h"
#include "ViewExportBinding.h"
#include "addressparser/export/ExportApplicationHost.h"
#include "addressparser/export/ExportDataDialog.h"
#include "addressparser/export/ExportErrorDialog.h"
#include "addressparser/export/ExportResultNotice.h"
#include "addressparser/export/ExportSelector.h"
#include "util/AppLogger.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/ProgressStopBar.h"

#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QWidget>

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("ExportWiring"));
    return LOG;
}
} // namespace

void ExportWiring::install()
{
    ShellContributions& c = ShellContributions::instance();
    c.createExportSelector = &ExportWiring::createExportSelector;
    c.startExport = &ExportWiring::startExport;
    c.saveExportIndex = &ExportWiring::saveExportIndex;
    c.refillExportSelector = &ExportWiring::refillExportSelector;
    // The buttons of a job's progress row open the export's own dialogs.
    ProgressStopBar::setDataDialogOpener(&ExportDataDialog::openFor);
    ProgressStopBar::setErrorDialogOpener([](ProgressStopBar* bar) { ExportErrorDialog(bar).run(); });
}

void ExportWiring::uninstall()
{
    ShellContributions& c = ShellContributions::instance();
    c.createExportSelector = nullptr;
    c.startExport = nullptr;
    c.saveExportIndex = nullptr;
    c.refillExportSelector = nullptr;
    ProgressStopBar::setDataDialogOpener(nullptr);
    ProgressStopBar::setErrorDialogOpener(nullptr);
}

ExportSelector* ExportWiring::selectorOf(const AddressParser& view)
{
    ViewExportBinding* binding = ViewExportBinding::of(view);
    return binding ? binding->selector() : nullptr;
}

void ExportWiring::createExportSelector(AddressParser& view, QWidget* toolBarRow)
{
    if (!toolBarRow || ViewExportBinding::of(view))
        return;
    ExportApplicationHost* host = ExportHostHolder::hasDefault() ? ExportHostHolder::getDefault() : nullptr;
    if (!host || !host->getExportRegistry()) {
        log()->warn(QStringLiteral("No export registry: the main view is built without the export selector"));
        return;
    }
    auto* binding = new ViewExportBinding(&view, toolBarRow, host->getExportRegistry(), view.getPreferenceStore());
    QWidget* control = binding->selector()->createControl();
    control->setObjectName(QStringLiteral("exportSelector"));
    if (toolBarRow->layout())
        toolBarRow->layout()->addWidget(control);
    // Every shell is new: the notices of a finished export fall back to the
    // shell that is showing now, not to one closed earlier.
    if (MainWindow* window = view.getWindow(); window && window->getProgressManager())
        ExportResultNotice::install(*window->getProgressManager(), view.getShell(), host->getPreferenceStore());
}

void ExportWiring::startExport(AddressParser& view)
{
    ExportSelector* selector = selectorOf(view);
    if (!selector)
        return;
    // An export asked for while a modal window is up (the parse's progress
    // dialog, with "export.immediately") waits until that window is gone:
    // the export's windows (the card viewer, the notice) take the active
    // window as their parent and would die with the dialog.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != view.getShell()) {
        QPointer<AddressParser> target(&view);
        QObject::connect(
            modal, &QObject::destroyed, &view,
            [target]() {
                ListenerBase::guard([target]() {
                    if (target)
                        startExport(*target);
                });
            },
            Qt::QueuedConnection);
        return;
    }
    selector->startExport();
}

void ExportWiring::saveExportIndex(AddressParser& view)
{
    if (ExportSelector* selector = selectorOf(view))
        selector->saveIndex();
}

void ExportWiring::refillExportSelector(AddressParser& view, bool flag)
{
    // The list always comes from the registry's enabled targets; the flag
    // names no target to select.
    Q_UNUSED(flag);
    if (ExportSelector* selector = selectorOf(view))
        selector->fill();
}
