#pragma once

#include <QString>

/// What the preference dialog asks of the window that opened it after OK:
/// show the new settings (the node id is the one the dialog remembers).
class PreferenceDialogOwner {
public:
    virtual ~PreferenceDialogOwner() = default;
    virtual void refreshSettings(const QString& nodeId) = 0;
};
