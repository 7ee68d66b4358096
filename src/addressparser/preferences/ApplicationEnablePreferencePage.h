#pragma once

#include "PreferencePage.h"

#include <QPointer>
#include <memory>

class ApplicationEnableAdapter;
class ApplicationEnableListener;
#include <QCheckBox>

/// A page of one "enabled" switch for one export target
/// ("app.<id>.enabled"); a concrete page names the target.
class ApplicationEnablePreferencePage : public PreferencePage {
    Q_OBJECT
public:
    ApplicationEnablePreferencePage();
    ~ApplicationEnablePreferencePage() override;

    virtual QString getApplicationId() const = 0;
    virtual void hideDefaultAndApplyButtons() { noDefaultAndApplyButton(); }

    bool performOk() override;
    void performDefaults() override;

    QCheckBox* enableBox() const { return m_box.data(); }
    ApplicationEnableAdapter* adapter() const { return m_adapter.get(); }

protected:
    QWidget* createContents(QWidget* parent) override;

private:
    std::unique_ptr<ApplicationEnableAdapter> m_adapter;
    std::unique_ptr<ApplicationEnableListener> m_listener;
    QPointer<QCheckBox> m_box;
};
