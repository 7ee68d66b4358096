#pragma once

#include <QString>

/// How the web-form dialogs open a help page.
class WebFormHelpService {
public:
    virtual ~WebFormHelpService() = default;
    virtual void showHelpPage(const QString& page) = 0;
};

/// Opens the help page asked for through the opener the program installed
/// for the data inputs (DataInputHelpListener); a blank page name stands for
/// the data-input page.
class DataInputHelpService : public WebFormHelpService {
public:
    void showHelpPage(const QString& page) override;
};
