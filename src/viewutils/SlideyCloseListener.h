#pragma once

class SlideyPopup;

/// Runs when a notice's window is gone: takes the notice off the open list,
/// frees its resources and lets the next one waiting rise.
class SlideyCloseListener {
public:
    explicit SlideyCloseListener(SlideyPopup* popup) : m_popup(popup) {}
    void widgetDisposed() const;

private:
    SlideyPopup* m_popup;
};
