#pragma once

#include <QString>
#include <memory>

class AddressVO;
class ExportSettingsTray;

/// The main view's side tray as the export settings tray uses it.
class ExportTrayHost {
public:
    virtual ~ExportTrayHost() = default;
    virtual void openTray(std::shared_ptr<ExportSettingsTray> tray) = 0;
    virtual void closeTray(const QString& trayId) = 0;
};

/// The main view as the export selector uses it.
class ExportContactProvider {
public:
    virtual ~ExportContactProvider() = default;
    /// A new record built from the form.
    virtual std::unique_ptr<AddressVO> readForm() = 0;
    /// Opens the application-integration wizard; false when there is none to open.
    virtual bool openApplicationIntegrationWizard() { return false; }
    /// The side tray; null when the view has none.
    virtual ExportTrayHost* getTrayHost() { return nullptr; }
};
