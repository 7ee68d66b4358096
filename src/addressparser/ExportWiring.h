#pragma once

class AddressParser;
class ExportSelector;
class QWidget;

/// Joins the export to the shell: each main view gets an export selector in
/// its tool-bar row, and the view's Export command, its state saving and its
/// refresh go to that selector. The targets come from the application that
/// is installed with ExportHostHolder.
class ExportWiring {
public:
    ExportWiring() = delete;

    /// Fills the shell's export places; once, before the main window runs.
    static void install();
    /// Empties them again (a process that runs several shells one after another).
    static void uninstall();

    /// The view's export selector; null when the export has not joined it.
    static ExportSelector* selectorOf(const AddressParser& view);

    static void createExportSelector(AddressParser& view, QWidget* toolBarRow);
    static void startExport(AddressParser& view);
    static void saveExportIndex(AddressParser& view);
    static void refillExportSelector(AddressParser& view, bool flag);
};
