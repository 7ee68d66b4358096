#pragma once

#include "viewutils/ListenerBase.h"

#include <QObject>

class ExtractFieldsInputWizard;

/// A separator chosen from the combo's list updates the wizard's buttons.
class WebFormWizardListener : public QObject, public ListenerBase {
public:
    WebFormWizardListener(ExtractFieldsInputWizard* wizard, QObject* parent) : QObject(parent), m_wizard(wizard) {}

protected:
    void handle(const SelectionEvent& event) override;

private:
    ExtractFieldsInputWizard* m_wizard;
};
