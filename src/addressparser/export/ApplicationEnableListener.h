#pragma once

#include "ApplicationEnableAdapter.h"
#include "viewutils/ListenerBase.h"

#include <QCheckBox>
#include <QPointer>

/// Keeps an adapter in step with its check box: each time the box is ticked
/// or cleared its state goes into the adapter.
class ApplicationEnableListener : public ListenerBase {
public:
    /// Neither is owned; the listener detaches itself when the box goes away.
    ApplicationEnableListener(QCheckBox* box, ApplicationEnableAdapter* adapter);

protected:
    void handle(const SelectionEvent& event) override;

private:
    QPointer<QCheckBox> m_box;
    ApplicationEnableAdapter* m_adapter;
};
