#pragma once

#include "viewutils/ListenerBase.h"

#include <QString>
#include <functional>

/// The help item of the data inputs (the grid, the vCard table): opens the
/// help page of the data input.
class DataInputHelpListener : public ListenerBase {
public:
    static constexpr const char* PAGE = "pref_data_input.htm";
    using Opener = std::function<void(const QString& page)>;

    /// How a help page is opened; until one is installed the item does nothing.
    static void setOpener(Opener opener);
    /// Opens `page` through the installed opener (nothing without one).
    static void openPage(const QString& page);

protected:
    void handle(const SelectionEvent& event) override;
};
