#pragma once

#include "addressparser/AddressParser.h"
#include "addressparser/MainWindow.h"

#include <QLineEdit>
#include <QString>

/// The text of the main view's form field for `key` ("City" for
/// "AddressVO_City"); empty while the window or its view is not there.
inline QString fieldText(MainWindow* window, const char* key)
{
    if (!window || !window->getView())
        return QString();
    QLineEdit* edit = window->getView()->field(QStringLiteral("AddressVO_") + QLatin1String(key));
    return edit ? edit->text() : QString();
}
