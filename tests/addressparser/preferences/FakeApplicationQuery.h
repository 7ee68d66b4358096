#pragma once

#include "addressparser/export/ApplicationQuery.h"
#include "util/PreferenceStore.h"

#include <memory>

/// A registry of descriptors only: enough for the preference tree and the
/// integration wizard. "Enabled" follows "app.<label>.enabled" of a store.
class FakeApplicationQuery : public ApplicationQuery {
public:
    explicit FakeApplicationQuery(QList<ApplicationDescriptor> descriptors, PreferenceStore* store = nullptr)
        : m_descriptors(std::move(descriptors)), m_store(store)
    {
    }

    static ApplicationDescriptor target(const QString& id, const QString& pageClass = QString())
    {
        return ApplicationDescriptor(id, id, id, QString(""), id, pageClass.isNull() ? id + QStringLiteral("PreferencePage") : pageClass,
                                     true);
    }

    QList<ApplicationDescriptor> getClassInstances() override { return {}; }
    QList<ApplicationDescriptor> getAllApplications() override { return m_descriptors; }
    QList<ApplicationDescriptor> getDescriptorsByPage() override { return m_descriptors; }
    QList<ApplicationDescriptor> getDescriptors() override { return m_descriptors; }
    std::shared_ptr<ExportSettingsContribution> getNamedInstance(const QString&) override { return nullptr; }
    QList<ApplicationDescriptor> getEnabledApplications() override
    {
        QList<ApplicationDescriptor> out;
        for (const ApplicationDescriptor& d : m_descriptors) {
            if (m_store && m_store->getBoolean(QStringLiteral("app.") + d.getLabel() + QStringLiteral(".enabled")))
                out.append(d);
        }
        return out;
    }
    std::shared_ptr<ExportApplication> getApplication(const QString&) override { return nullptr; }
    QList<ApplicationDescriptor> getDescriptorsWithSamePage(const QString&) override { return {}; }
    void registerApplications() override {}

private:
    QList<ApplicationDescriptor> m_descriptors;
    PreferenceStore* m_store;
};
