#pragma once

#include "ApplicationQuery.h"
#include "ApplicationRegistration.h"

#include <QList>
#include <QVariant>
#include <functional>

class ApplicationRegistry;
class ExportApplicationHost;

/// One registration: key, target class name, parameter and owner.
struct ApplicationEntry {
    QString key;
    QString targetClass;
    QVariant parameter;
    ApplicationRegistry* owner = nullptr;
};

/// The registry of export targets. Targets are kept as (key, class name)
/// and made anew through the class table whenever a query needs them; a
/// target that cannot be made or answered is reported (error dialog and log)
/// and skipped. Used on the GUI thread only.
class ApplicationRegistry : public ApplicationQuery, public ApplicationRegistration {
public:
    using TargetFactory = std::function<std::shared_ptr<ExportApplication>()>;
    using ContributionFactory = std::function<std::shared_ptr<ExportSettingsContribution>()>;

    explicit ApplicationRegistry(ExportApplicationHost* application) : m_application(application) {}

    QList<ApplicationDescriptor> getClassInstances() override;
    QList<ApplicationDescriptor> getAllApplications() override;
    QList<ApplicationDescriptor> getDescriptorsByPage() override;
    void log(const QString& text) override;
    QList<ApplicationDescriptor> getDescriptors() override;
    std::shared_ptr<ExportSettingsContribution> getNamedInstance(const QString& key) override;
    QList<ApplicationDescriptor> getEnabledApplications() override;
    std::shared_ptr<ExportApplication> getApplication(const QString& key) override;
    virtual void clear();
    QList<ApplicationDescriptor> getDescriptorsWithSamePage(const QString& id) override;
    void addNamedClass(const QString& key, const QString& targetClass) override;
    virtual ExportApplicationHost* getPlugin() const { return m_application; }
    void removeApplication(const QString& key) override;
    void addApplication(const QString& key, const QString& targetClass, const QVariant& parameter) override;
    void addApplication(const QString& key, const QString& targetClass) override;
    void addClass(const QString& targetClass) override;

    QList<ApplicationEntry> entries() const { return m_entries; }

    /// The factory of a target class, or an empty one when the class is unknown.
    virtual TargetFactory targetFactory(const QString& targetClass) const = 0;
    virtual ContributionFactory contributionFactory(const QString& contributionClass) const = 0;

protected:
    /// Makes the target of a class; raises when it cannot.
    std::shared_ptr<ExportApplication> instantiate(const QString& targetClass, const QVariant& parameter) const;

private:
    std::shared_ptr<ExportApplication> tryInstantiate(const ApplicationEntry& entry) const;
    template <typename Visit>
    QList<ApplicationDescriptor> collect(const QList<ApplicationEntry>& entries, Visit visit) const;

    ExportApplicationHost* m_application;
    QList<ApplicationEntry> m_entries;
    QStringList m_classes;
    QList<ApplicationEntry> m_namedEntries;
};

/// The registry the program uses: "Outlook" then "VCard".
class DefaultApplicationRegistry : public ApplicationRegistry {
public:
    using ApplicationRegistry::ApplicationRegistry;
    void registerApplications() override;
    TargetFactory targetFactory(const QString& targetClass) const override;
    ContributionFactory contributionFactory(const QString& contributionClass) const override;

protected:
    /// Registers one target, or logs "<class> not loadable".
    void registerTarget(const QString& key, const QString& targetClass);
};

/// Registers the Outlook target as the default registry does.
class OutlookRegistration {
public:
    static void registerWith(ApplicationRegistration& registration);
};

class EnabledApplicationsCheck {
public:
    /// Whether "app.<label>.enabled" is set for any descriptor of the page list.
    static bool anyEnabled(ApplicationQuery& query, class PreferenceStore& store);
};
