/*
 * Tracks nested modal loops in one counter and ends the dialogs that block a window. Ending a
 * dialog does not lower the counter at once: that happens when its exec returns and the marker
 * there is destroyed.
 */
#include "viewutils/ModalRun.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QProgressDialog>

namespace {
// Only the GUI thread opens modal loops.
int g_depth = 0;

// An application-modal dialog blocks every window, so its parents do not matter; otherwise the
// window must be among its ancestors.
bool belongsTo(const QWidget* dialog, const QWidget* window)
{
    if (dialog->windowModality() == Qt::ApplicationModal)
        return true;
    for (const QWidget* up = dialog->parentWidget(); up; up = up->parentWidget()) {
        if (up == window)
            return true;
    }
    return false;
}
} // namespace

ModalRun::ModalRun()
{
    ++g_depth;
}

ModalRun::~ModalRun()
{
    --g_depth;
}

int ModalRun::depth()
{
    return g_depth;
}

int ModalRun::exec(QDialog& dialog)
{
    const ModalRun marked;
    return dialog.exec();
}

int ModalRun::closeDialogsOver(QWidget* window)
{
    // Guarded pointers, because ending one dialog may delete another that is still in the list.
    QList<QPointer<QDialog>> found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(top);
        if (dialog && dialog != window && dialog->isVisible() && dialog->isModal() && belongsTo(dialog, window))
            found.append(dialog);
    }
    // The innermost dialog first: ending one may run code that ends another.
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        if (QDialog* dialog = it->data()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(dialog))
                emit progress->canceled(); // as its Cancel button does
            else
                dialog->reject();
        }
    }
    // Counts the dialogs collected, including those gone before their turn.
    return int(found.size());
}
