#pragma once

#include "ExportTarget.h"

/// The target "Outlook": writes the card to a temporary file and starts the
/// program of "app.Outlook.path" with "/v" and the file as two arguments.
class OutlookExport : public ExportTarget {
public:
    QString getId() const override { return QStringLiteral("Outlook"); }
    QString getLabel() const override { return QStringLiteral("Outlook"); }
    QString getIconName() const override { return QStringLiteral("outlook.gif"); }
    bool isAvailable() const override { return true; }
    QString getPreferencePageClass() const override { return QStringLiteral("OutlookPreferencePage"); }
    void runExport(ProgressMonitor& monitor) override;
};
