#pragma once

#include "WizardPageBase.h"

#include "addressparser/export/ApplicationDescriptor.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <memory>
#include <optional>

class ApplicationQuery;
class ApplicationSelectionListener;
class PreferenceStore;

/// The choice among several targets; choosing one opens its settings.
class ApplicationSelectionPage : public WizardPageBase {
    Q_OBJECT
public:
    ApplicationSelectionPage(ApplicationIntegrationWizard* wizard, PreferenceStore* store, ApplicationQuery* registry);
    ~ApplicationSelectionPage() override;

    bool isPageComplete() override;
    bool canFlipToNextPage() override { return isPageComplete(); }
    /// A new settings page for the chosen target at every call.
    WizardPageBase* getNextPage() override;
    void performHelp() override;
    void updateActivatedList();
    /// Whether a target can export on this system as it is set up now.
    bool canExportHere(const ApplicationDescriptor& descriptor) const;
    std::optional<ApplicationDescriptor> getSelectedDescriptor() const;

    QComboBox* combo() const { return m_combo.data(); }
    QLabel* activatedLabel() const { return m_activated.data(); }
    QList<ApplicationDescriptor> descriptors() const { return m_descriptors; }

protected:
    void createPageContents(QWidget* parent) override;

private:
    /// The first target in the list that can export here (the first one when none can).
    int firstUsableIndex() const;
    PreferenceStore* m_store;
    ApplicationQuery* m_registry;
    QPointer<QComboBox> m_combo;
    QPointer<QLabel> m_activated;
    QList<ApplicationDescriptor> m_descriptors;
    std::unique_ptr<ApplicationSelectionListener> m_listener;
};
