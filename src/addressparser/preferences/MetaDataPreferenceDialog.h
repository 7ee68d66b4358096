#pragma once

class QWidget;

/// What the metadata notice needs of the open preference dialog.
class MetaDataPreferenceDialog {
public:
    virtual ~MetaDataPreferenceDialog() = default;
    /// The dialog's window, parent of the notice.
    virtual QWidget* window() const = 0;
    /// Drops the built field-definitions page, if it was built, so that it
    /// is built again from the stored definitions when next shown.
    virtual void resetDefinitionsPage() = 0;
    /// Shows the field-definitions page; without one, no page.
    virtual void showDefinitionsPage() = 0;
};
