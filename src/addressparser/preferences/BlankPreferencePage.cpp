#include "BlankPreferencePage.h"

#include <QLabel>

QWidget* BlankPreferencePage::createContents(QWidget* parent)
{
    return new QLabel(parent);
}
