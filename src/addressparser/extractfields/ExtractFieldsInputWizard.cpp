/*
 * Owns the pages and links them to the mapping editor and the dialog, two borrowed pointers that
 * start as null and are set later. Until then performFinish() and canFinish() return false and
 * updateButtons() does nothing.
 */
#include "ExtractFieldsInputWizard.h"

#include "ExtractFieldsAutoInputPage.h"
#include "ExtractFieldsInputDialog.h"
#include "ExtractFieldsMethodPage.h"
#include "ExtractFieldsWizardDialog.h"
#include "ManualWebFormFieldsPage.h"
#include "util/Messages.h"

ExtractFieldsInputWizard::ExtractFieldsInputWizard(std::shared_ptr<WebFormHelpService> helpService,
                                                   PreferenceStore* store)
    : m_helpService(std::move(helpService)), m_store(store)
{
    m_windowTitle = AddressParserMessages::getString(QStringLiteral("ExtractFieldsInputWizardDialog_Add_WebForm_Fields_Wizard"));
    m_pages.push_back(std::make_unique<ExtractFieldsMethodPage>(this));
    auto autoPage = std::make_unique<ExtractFieldsAutoInputPage>(this);
    // The raw pointer is taken before the move, which leaves autoPage empty. The page itself keeps
    // its address inside m_pages, so the pointer holds as long as the wizard does.
    m_autoPage = autoPage.get();
    m_pages.push_back(std::move(autoPage));
    auto manualPage = std::make_unique<ManualWebFormFieldsPage>(this);
    m_manualPage = manualPage.get();
    m_pages.push_back(std::move(manualPage));
}

ExtractFieldsInputWizard::~ExtractFieldsInputWizard() = default;

bool ExtractFieldsInputWizard::performFinish()
{
    if (!m_editor)
        return false;
    // An exception from save() passes through to the dialog's finishPressed(), which reports it.
    m_editor->save();
    return true;
}

bool ExtractFieldsInputWizard::canFinish() const
{
    return m_editor && m_editor->hasMappedRow();
}

void ExtractFieldsInputWizard::updateButtons() const
{
    if (m_container)
        m_container->updateButtons();
}
