/*
 * Delays building the contents until the first create() or exec(), so the virtual build() runs
 * after the derived constructor has finished.
 */
#include "ExtractFieldsDialogBase.h"

#include "DataInputHelpPage.h"
#include "viewutils/ModalRun.h"

ExtractFieldsDialogBase::ExtractFieldsDialogBase(QWidget* parent, PreferenceStore* store)
    : QDialog(parent), m_store(store)
{
    setModal(true);
    setSizeGripEnabled(true);
}

void ExtractFieldsDialogBase::performHelp()
{
    DataInputHelpPage::open();
}

void ExtractFieldsDialogBase::create()
{
    if (m_created)
        return;
    // Set before build(), so a create() reached from inside it returns at once.
    m_created = true;
    build();
}

int ExtractFieldsDialogBase::exec()
{
    create();
    const ModalRun marked;
    return QDialog::exec();
}
