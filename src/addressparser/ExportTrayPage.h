#pragma once

#include "TrayPage.h"

#include <memory>

class ExportSettingsTray;

/// Wraps the export settings tray so it can sit as a tab in the right-hand column.
class ExportTrayPage : public TrayPage {
public:
    explicit ExportTrayPage(std::shared_ptr<ExportSettingsTray> tray);

    QString getTitle() const override;
    QString getId() const override;
    QWidget* createContents(QWidget* parent) override;
    /// The area asks this once, right before it removes the page; the tray's
    /// close answers whether it may go and, when it may, tells its closed
    /// listeners (which clear the "Show Export Tray" check item).
    bool isClosable() const override;

    ExportSettingsTray* tray() const { return m_tray.get(); }

private:
    std::shared_ptr<ExportSettingsTray> m_tray;
};
