#pragma once

#include <QString>

class SlideyPopup;

/// Opens a clicked link of a notice in the browser. Only web addresses
/// (http, https) are opened; any other target is logged and left alone.
class SlideyWindowHelper {
public:
    explicit SlideyWindowHelper(SlideyPopup* popup) : m_popup(popup) {}
    /// A null target raises IllegalArgumentException.
    void widgetSelected(const QString& target) const;

private:
    SlideyPopup* m_popup;
};
