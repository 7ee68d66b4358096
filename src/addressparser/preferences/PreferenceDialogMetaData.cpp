/*
 * Gives the metadata notice access to the definitions page of a preference dialog, finding its
 * node by id; once the dialog is destroyed the guarded pointer is null and the calls do nothing.
 */
#include "PreferenceDialogMetaData.h"

#include "PreferenceDialogBase.h"
#include "UserDefinedFieldPreferencePage.h"

PreferenceDialogMetaData::PreferenceDialogMetaData(PreferenceDialogBase* dialog) : m_dialog(dialog) {}

QWidget* PreferenceDialogMetaData::window() const
{
    return m_dialog.data();
}

// A page not made yet is left alone; setting its present store again triggers the reload.
void PreferenceDialogMetaData::resetDefinitionsPage()
{
    if (!m_dialog)
        return;
    PreferenceNode* node = m_dialog->findNodeMatching(QLatin1String(DEFINITIONS_NODE));
    // Reloading in place keeps the page the dialog may be showing valid.
    if (auto* page = node ? dynamic_cast<UserDefinedFieldPreferencePage*>(node->getPage()) : nullptr)
        page->setPreferenceStore(page->getPreferenceStore());
}

void PreferenceDialogMetaData::showDefinitionsPage()
{
    if (!m_dialog)
        return;
    if (PreferenceNode* node = m_dialog->findNodeMatching(QLatin1String(DEFINITIONS_NODE)))
        m_dialog->showPage(node);
}
