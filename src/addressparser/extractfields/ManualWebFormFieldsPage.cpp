#include "ManualWebFormFieldsPage.h"

#include "ExtractFieldsInputDialog.h"
#include "ExtractFieldsInputWizard.h"

ManualWebFormFieldsPage::ManualWebFormFieldsPage(ExtractFieldsInputWizard* wizard)
    : WebFormWizardPage(wizard, message("ExtractFieldsInputWizardDialog_Manual_WebForm_Field_addition"),
                        message("ExtractFieldsInputWizardDialog_Mapping_of_WebForm_fields_to_database_fields"),
                        message("ExtractFieldsInputWizardDialog_Desc_Manual"))
{
}

void ManualWebFormFieldsPage::createControl(QWidget* parent)
{
    auto* editor = new ExtractFieldsInputDialog(getWizard(), parent);
    getWizard()->setMappingEditor(editor);
    setControl(editor->createContents(parent));
}

void ManualWebFormFieldsPage::setRows(const QList<TripleHolder>* rows)
{
    if (ExtractFieldsInputDialog* editor = getWizard()->getMappingEditor())
        editor->setRows(rows);
}
