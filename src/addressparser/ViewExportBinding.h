#pragma once

#include "addressparser/export/ExportViewHost.h"

#include <QObject>
#include <QPointer>
#include <memory>

class AddressParser;
class ApplicationQuery;
class ExportSelector;
class PreferenceStore;
class QWidget;

/// The main view as the export selector and the export settings tray see it,
/// with the view's one export selector. A child object of the view, so it
/// lives exactly as long as the view does.
class ViewExportBinding : public QObject, public ExportContactProvider, public ExportTrayHost {
    Q_OBJECT
public:
    /// The selector's control is built into `area` (the view's tool-bar row).
    ViewExportBinding(AddressParser* view, QWidget* area, ApplicationQuery* registry, PreferenceStore* store);
    ~ViewExportBinding() override;

    ExportSelector* selector() const { return m_selector.get(); }

    /// The binding of a view; null when the export has not joined it.
    static ViewExportBinding* of(const AddressParser& view);

    // ExportContactProvider
    /// A record of its own, read from the form: the export may run on while
    /// the user edits or parses again.
    std::unique_ptr<AddressVO> readForm() override;
    ExportTrayHost* getTrayHost() override;
    bool openApplicationIntegrationWizard() override;

    // ExportTrayHost
    void openTray(std::shared_ptr<ExportSettingsTray> tray) override;
    void closeTray(const QString& trayId) override;

private:
    QPointer<AddressParser> m_view;
    std::unique_ptr<ExportSelector> m_selector;
};
