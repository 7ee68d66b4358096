/*
 * Offers two radio buttons and picks the following page from them. The choice is read when
 * getNextPage() runs, not when a button is clicked.
 */
#include "ExtractFieldsMethodPage.h"

#include "ExtractFieldsAutoInputPage.h"
#include "ExtractFieldsInputWizard.h"
#include "ManualWebFormFieldsPage.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

ExtractFieldsMethodPage::ExtractFieldsMethodPage(ExtractFieldsInputWizard* wizard)
    : WebFormWizardPage(wizard, message("ExtractFieldsInputWizardDialog_Choose_WebForm_Field_addition_method"),
                        message("ExtractFieldsInputWizardDialog_Choose_WebForm_Field_addition_method"),
                        message("ExtractFieldsInputWizardDialog_Desc"))
{
}

void ExtractFieldsMethodPage::createControl(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    auto* layout = new QVBoxLayout(composite);
    layout->addWidget(new QLabel(message("ExtractFieldsInputWizardDialog_Please_choose_the_automatical_or_manual_addition"),
                                 composite));
    // Both buttons have the same parent, which makes them exclude each other. Neither starts
    // checked, and in that state getNextPage() picks the manual page.
    m_automatic = new QRadioButton(message("ExtractFieldsInputWizardDialog_add_WebForm_Fields_automatically"), composite);
    m_manual = new QRadioButton(message("ExtractFieldsInputWizardDialog_add_WebForm_Fields_manually"), composite);
    layout->addWidget(m_automatic);
    layout->addWidget(m_manual);
    layout->addStretch(1);
    setControl(composite);
}

// This is more than a query, as the manual way also clears that page's rows. To learn whether a
// page follows, use hasNextPage(); the dialog calls this method only from nextPressed(), when the
// move is really made.
WebFormWizardPage* ExtractFieldsMethodPage::getNextPage()
{
    if (m_automatic && m_automatic->isChecked())
        return getWizard()->getAutoPage();
    getWizard()->getManualPage()->setRows(nullptr);
    return getWizard()->getManualPage();
}
