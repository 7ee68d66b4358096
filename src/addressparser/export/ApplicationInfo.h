#pragma once

#include "ApplicationDescriptor.h"

#include <QString>

/// A target as the settings pages and the integration wizard see it.
class ApplicationInfo {
public:
    virtual ~ApplicationInfo() = default;
    virtual bool isAvailable() const = 0;
    virtual QString getPrefName() const = 0;
    /// Class name of the target's settings page (the preference dialog makes the page from it).
    virtual QString getPreferencePageClass() const = 0;
    virtual QString getLabel() const = 0;
    virtual QString getName() const = 0;
    virtual ApplicationDescriptor getDescriptor() const = 0;
    virtual QString getIconName() const = 0;
    virtual QString getId() const = 0;
};
