#pragma once

#include "ApplicationDescriptor.h"

#include <QList>
#include <QString>
#include <memory>

class ExportApplication;
class ExportSettingsContribution;

/// How the rest of the program reads the registry. Every query makes fresh
/// target instances; every list is new, empty rather than missing.
class ApplicationQuery {
public:
    virtual ~ApplicationQuery() = default;
    virtual QList<ApplicationDescriptor> getClassInstances() = 0;
    virtual QList<ApplicationDescriptor> getAllApplications() = 0;
    virtual QList<ApplicationDescriptor> getDescriptorsByPage() = 0;
    virtual QList<ApplicationDescriptor> getDescriptors() = 0;
    virtual std::shared_ptr<ExportSettingsContribution> getNamedInstance(const QString& key) = 0;
    virtual QList<ApplicationDescriptor> getEnabledApplications() = 0;
    /// Fresh object for the earliest registered entry under `key`; null if the key is null or unknown.
    virtual std::shared_ptr<ExportApplication> getApplication(const QString& key) = 0;
    virtual QList<ApplicationDescriptor> getDescriptorsWithSamePage(const QString& id) = 0;
    virtual void registerApplications() = 0;
};
