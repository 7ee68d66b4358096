#include "viewutils/AvoidableComponentDelegator.h"

#include "util/Messages.h"

QCheckBox* AvoidableComponentDelegator::createControl(QWidget* parent)
{
    m_selected = false;
    auto* box = new QCheckBox(ViewUtilsMessages::getString(QStringLiteral("AvoidableComponentDelegator_Dont_show_again")),
                              parent);
    box->setChecked(m_selected);
    new DontShowAgainListener(this, box);
    m_button = box;
    return box;
}

DontShowAgainListener::DontShowAgainListener(AvoidableComponentDelegator* delegator, QCheckBox* box)
    : QObject(box), m_delegator(delegator), m_box(box)
{
    connect(box, &QCheckBox::toggled, this, &DontShowAgainListener::selectionChanged);
}

void DontShowAgainListener::selectionChanged()
{
    if (m_box)
        m_delegator->setSelected(m_box->isChecked());
}
