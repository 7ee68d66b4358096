#pragma once

#include <QString>

/// The main view as the preference dialog refreshes it after OK.
class PreferenceDialogOwner {
public:
    virtual ~PreferenceDialogOwner() = default;
    /// Refills the export selector (keeping or moving to the target of the
    /// node id), the separator choices, the form and the user fields.
    virtual void refreshSettings(const QString& nodeId) = 0;
    /// Capture toggle, hot-key data and tray tool tip; an owner whose
    /// settings refresh covers the tray leaves it as it is.
    virtual void refreshTrayState() {}
};
