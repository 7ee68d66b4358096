#pragma once

#include "WebFormWizardPage.h"

#include <QRadioButton>

/// The wizard's first page: paste a filled-in form, or enter names by hand.
class ExtractFieldsMethodPage : public WebFormWizardPage {
public:
    explicit ExtractFieldsMethodPage(ExtractFieldsInputWizard* wizard);

    void createControl(QWidget* parent) override;
    /// The automatic page when its button is chosen; otherwise the manual
    /// page with an emptied table.
    WebFormWizardPage* getNextPage() override;
    bool hasNextPage() const override { return true; }

    QRadioButton* getAutomaticButton() const { return m_automatic.data(); }
    QRadioButton* getManualButton() const { return m_manual.data(); }

private:
    QPointer<QRadioButton> m_automatic;
    QPointer<QRadioButton> m_manual;
};
