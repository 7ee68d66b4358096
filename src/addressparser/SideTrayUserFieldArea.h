#pragma once

#include "addressparser/model/UserDefinedFieldRegistry.h"

class SideTrayArea;

/// The main view's side tray as the user-defined field registry uses it.
class SideTrayUserFieldArea : public UserDefinedFieldTrayArea {
public:
    explicit SideTrayUserFieldArea(SideTrayArea* area) : m_area(area) {}
    /// The registry forgets this area when it goes.
    ~SideTrayUserFieldArea() override;

    bool hasNoTray() const override;
    void closeTray(const QString& trayId) override;
    void selectTray(const QString& trayId) override;
    void openUserDefinedFieldsTray() override;
    SideTrayArea* area() const { return m_area; }

private:
    SideTrayArea* m_area;
};
