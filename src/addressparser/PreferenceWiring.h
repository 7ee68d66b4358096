#pragma once

#include <QString>

class AddressParser;

/// Joins the preference dialog and the integration wizard to the shell: the
/// main view's preference items open the dialog, and the wizard opens from
/// the Help menu, from the export selector and once at start while no
/// export target is enabled.
class PreferenceWiring {
public:
    PreferenceWiring() = delete;
    /// Fills the shell's places and the page table; once, before the main window runs.
    static void install();
    static void uninstall();

    static void openPreferenceDialog(AddressParser& view, const QString& nodeId);
    /// False when the wizard could not be opened.
    static bool openIntegrationWizard(AddressParser& view);
    /// Posts the wizard for a first start: only while no target is on and no
    /// wizard has been shown since the program started.
    static void startIntegrationWizard(AddressParser& view);
    /// The main view's settings refresh; a name selects that target's entry.
    static void refreshSettings(AddressParser& view, const QString& name);
};
