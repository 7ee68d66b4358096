/*
 * Opens the data-input help page through a short-lived DataInputHelpService.
 */
#include "DataInputHelpPage.h"

#include "WebFormHelpService.h"

#include <QString>

void DataInputHelpPage::open()
{
    DataInputHelpService().showHelpPage(QStringLiteral("pref_data_input.htm"));
}
