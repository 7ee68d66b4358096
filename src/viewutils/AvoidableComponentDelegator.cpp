#include "viewutils/AvoidableComponentDelegator.h"

#include "util/Messages.h"

QCheckBox* AvoidableComponentDelegator::createControl(QWidget* parent)
{
    m_selected = false;
    auto* box = new QCheckBox(ViewUtilsMessages::getString(QStringLiteral("AvoidableComponentDelegator_Dont_show_again")),
                              parent);
    box->setChecked(m_selected);
    QObject::connect(box, &QCheckBox::toggled, box, [this](bool checked) { m_selected = checked; });
    m_button = box;
    return box;
}
