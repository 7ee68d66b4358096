#pragma once

#include "ApplicationPathPreferencePage.h"

/// Settings of the Outlook target: the path page with a description, the
/// program's name fixed, and an empty path filled from the Outlook search.
class OutlookPreferencePage : public ApplicationPathPreferencePage {
    Q_OBJECT
public:
    OutlookPreferencePage();

    QString getApplicationId() const override { return QStringLiteral("Outlook"); }
    QString getDefaultPath() override;
    void loadValues() override;
    void performHelp() override;

protected:
    QWidget* createContents(QWidget* parent) override;
};
