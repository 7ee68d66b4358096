/*
 * Adds the hint below the text; setHint has an effect only before createExtraArea runs.
 */
#include "IdentifierTextDialog.h"

#include "viewutils/HintBox.h"

#include <QLayout>

void IdentifierTextDialog::createExtraArea(QWidget* area)
{
    if (m_hint.isEmpty() || !area->layout())
        return;
    auto* hint = new HintBox(area, 400);
    hint->createTextContent(m_hint);
    area->layout()->addWidget(hint);
}
