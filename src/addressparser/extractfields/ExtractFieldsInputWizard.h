#pragma once

#include <QString>
#include <memory>
#include <vector>

class ExtractFieldsAutoInputPage;
class ExtractFieldsInputDialog;
class ExtractFieldsMethodPage;
class ExtractFieldsWizardDialog;
class ManualWebFormFieldsPage;
class PreferenceStore;
class WebFormHelpService;
class WebFormWizardPage;

/// The web-form wizard: choose the way, paste a filled-in form or enter
/// names by hand, map them to extraction fields; Finish adds the names as
/// labels and saves them.
class ExtractFieldsInputWizard {
public:
    ExtractFieldsInputWizard(std::shared_ptr<WebFormHelpService> helpService, PreferenceStore* store);
    virtual ~ExtractFieldsInputWizard();
    ExtractFieldsInputWizard(const ExtractFieldsInputWizard&) = delete;
    ExtractFieldsInputWizard& operator=(const ExtractFieldsInputWizard&) = delete;

    virtual PreferenceStore* getPreferenceStore() const { return m_store; }
    virtual void setMappingEditor(ExtractFieldsInputDialog* editor) { m_editor = editor; }
    virtual WebFormHelpService* getHelpService() const { return m_helpService.get(); }
    virtual ExtractFieldsAutoInputPage* getAutoPage() const { return m_autoPage; }
    virtual ManualWebFormFieldsPage* getManualPage() const { return m_manualPage; }
    virtual ExtractFieldsInputDialog* getMappingEditor() const { return m_editor; }

    /// Saves through the mapping editor; false (the dialog stays) without one.
    virtual bool performFinish();
    /// True once a row of the mapping table has a field.
    virtual bool canFinish() const;

    QString getWindowTitle() const { return m_windowTitle; }
    /// The pages in order: method, automatic, manual.
    const std::vector<std::unique_ptr<WebFormWizardPage>>& getPages() const { return m_pages; }
    WebFormWizardPage* getStartingPage() const { return m_pages.front().get(); }

    /// The dialog that shows the wizard (set by it); null before.
    ExtractFieldsWizardDialog* getContainer() const { return m_container; }
    void setContainer(ExtractFieldsWizardDialog* container) { m_container = container; }
    /// Asks the dialog to enable its buttons anew; nothing without one.
    void updateButtons() const;

private:
    std::shared_ptr<WebFormHelpService> m_helpService;
    PreferenceStore* m_store;
    ExtractFieldsAutoInputPage* m_autoPage = nullptr;
    ManualWebFormFieldsPage* m_manualPage = nullptr;
    ExtractFieldsInputDialog* m_editor = nullptr;
    std::vector<std::unique_ptr<WebFormWizardPage>> m_pages;
    QString m_windowTitle;
    ExtractFieldsWizardDialog* m_container = nullptr;
};
