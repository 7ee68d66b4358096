#include "viewutils/ToggleDialogHelper.h"

#include "util/AssertUtil.h"
#include "util/PreferenceStore.h"
#include "viewutils/GuiThread.h"
#include "viewutils/ToggleDialogRunnable.h"

int ToggleDialogHelper::open(QCoreApplication* display, PreferenceStore* store, const QString& prefKey,
                             ToggleDialogContentCreator* creator)
{
    AssertUtil::isNotNull(display, QStringLiteral("display"));
    AssertUtil::isNotNull(store, QStringLiteral("store"));
    AssertUtil::isNotNull(prefKey, QStringLiteral("prefKey"));
    if (!store->getBoolean(prefKey))
        return NOT_SHOWN;
    int returnCode = CANCEL;
    bool showAgain = true;
    // The holders are read only after the GUI thread has run the dialog.
    GuiThread::syncExec([&]() { ToggleDialogRunnable(display, creator, &returnCode, &showAgain).run(); });
    store->setValue(prefKey, showAgain);
    return returnCode;
}
