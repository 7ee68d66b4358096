/*
 * Puts the mapping editor into a wizard page. createControl builds the editor, registers it with
 * the wizard and shows its contents; setRows later reaches it through the wizard.
 */
#include "ManualWebFormFieldsPage.h"

#include "ExtractFieldsInputDialog.h"
#include "ExtractFieldsInputWizard.h"

ManualWebFormFieldsPage::ManualWebFormFieldsPage(ExtractFieldsInputWizard* wizard)
    : WebFormWizardPage(wizard, message("ExtractFieldsInputWizardDialog_Manual_WebForm_Field_addition"),
                        message("ExtractFieldsInputWizardDialog_Mapping_of_WebForm_fields_to_database_fields"),
                        message("ExtractFieldsInputWizardDialog_Desc_Manual"))
{
}

// Defined here, where ExtractFieldsInputDialog is complete, as unique_ptr needs to delete it.
ManualWebFormFieldsPage::~ManualWebFormFieldsPage() = default;

void ManualWebFormFieldsPage::createControl(QWidget* parent)
{
    m_editor = std::make_unique<ExtractFieldsInputDialog>(getWizard());
    getWizard()->setMappingEditor(m_editor.get());
    setControl(m_editor->createContents(parent));
}

void ManualWebFormFieldsPage::setRows(const QList<TripleHolder>* rows)
{
    // Rows are dropped while the wizard has no editor.
    if (ExtractFieldsInputDialog* editor = getWizard()->getMappingEditor())
        editor->setRows(rows);
}
