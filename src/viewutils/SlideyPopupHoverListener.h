#pragma once

#include <QObject>

class SlideyPopup;

/// Holds an information notice on the screen while the pointer is over its
/// window. It watches the window itself: Qt sends the window no new Enter
/// when the pointer comes back from one of its controls, and no Leave when
/// it moves onto one.
class SlideyPopupHoverListener : public QObject {
public:
    explicit SlideyPopupHoverListener(SlideyPopup* popup) : m_popup(popup) {}
    void mouseEnter();
    void mouseExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SlideyPopup* m_popup;
};
