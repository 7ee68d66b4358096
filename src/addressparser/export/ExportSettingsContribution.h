#pragma once

class ExportApplicationHost;
class QWidget;

/// Settings of one target shown in the export settings tray; registered in
/// the registry's named list under the target's id.
class ExportSettingsContribution {
public:
    virtual ~ExportSettingsContribution() = default;
    virtual void createContents(QWidget* parent) = 0;
    /// false keeps the tray open.
    virtual bool close() = 0;
    virtual void init(ExportApplicationHost* application) = 0;
};
