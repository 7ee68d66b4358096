#include "ApplicationEnableListener.h"

ApplicationEnableListener::ApplicationEnableListener(QCheckBox* box, ApplicationEnableAdapter* adapter)
    : m_box(box)
    , m_adapter(adapter)
{
    if (box != nullptr)
        attach(box, &QCheckBox::toggled);
}

void ApplicationEnableListener::handle(const SelectionEvent& event)
{
    (void)event;
    if (m_box && m_adapter != nullptr)
        m_adapter->setEnabled(m_box->isChecked());
}
