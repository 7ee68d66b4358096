#pragma once

#include "PreferencePage.h"

#include <QString>

/// Common ground of the parser-side settings pages: each names its help
/// page, which performHelp opens.
class ParserPageBase : public PreferencePage {
public:
    void performHelp() override;
    /// The help page this page opens ("pref_<topic>.htm"); none: empty.
    virtual QString helpPage() const { return QString(); }
};
