#pragma once

#include <QString>

class AddressParser;

/// Joins the settings pages and the integration wizard to the shell: the
/// page table, the main view's "integrationWizard" command (Help menu, start
/// and the export selector without an enabled target) and the refreshes after
/// OK on the export, hot-key and import pages.
class PreferenceWiring {
public:
    PreferenceWiring() = delete;
    /// Fills the shell's places and the page table; once, before the main window runs.
    static void install();
    static void uninstall();

    /// False when the wizard could not be opened.
    static bool openIntegrationWizard(AddressParser& view);
    /// The main view's settings refresh; a name selects that target's entry.
    static void refreshSettings(AddressParser& view, const QString& name);
    /// Posts the main view's rebuild of its input area (import page's OK).
    static void postUserFieldAreaRefresh();
};
