#pragma once

#include "WebFormWizardPage.h"
#include "viewutils/TripleHolder.h"

#include <QList>
#include <memory>

class ExtractFieldsInputDialog;

/// The wizard's last page: the mapping table of the web-form names.
class ManualWebFormFieldsPage : public WebFormWizardPage {
public:
    explicit ManualWebFormFieldsPage(ExtractFieldsInputWizard* wizard);
    ~ManualWebFormFieldsPage() override;

    /// Builds the mapping editor, which the wizard then keeps.
    void createControl(QWidget* parent) override;
    /// Replaces the mapping table's rows; null empties it.
    virtual void setRows(const QList<TripleHolder>* rows);

private:
    std::unique_ptr<ExtractFieldsInputDialog> m_editor;
};
