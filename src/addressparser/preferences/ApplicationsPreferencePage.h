#pragma once

#include "ExportPreferencePage.h"

/// The page of the "applications" node: the export switches with the
/// introduction as its help.
class ApplicationsPreferencePage : public ExportPreferencePage {
    Q_OBJECT
public:
    void performHelp() override;
};
