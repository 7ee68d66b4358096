/*
 * Lays an icon and a wrapping label side by side; the parent links tie both to the returned box,
 * which belongs to the given parent.
 */
#include "WebFormHint.h"

#include "viewutils/UiHelper.h"

#include <QHBoxLayout>
#include <QLabel>

QWidget* WebFormHint::create(QWidget* parent, const QString& text)
{
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(box);
    icon->setPixmap(UiHelper::getImage(QStringLiteral("hint.gif")));
    icon->setAlignment(Qt::AlignTop);
    auto* label = new QLabel(text, box);
    label->setWordWrap(true);
    label->setMaximumWidth(400);
    label->setObjectName(QStringLiteral("hintText"));
    layout->addWidget(icon);
    // The stretch of 1 gives spare width to the text.
    layout->addWidget(label, 1);
    return box;
}
