#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QPointer>

/// Puts a picture on the progress area's button unless the button is gone
/// or shows that picture already (GUI thread).
class ProgressImageUpdater {
public:
    ProgressImageUpdater(const QPixmap& image, QAbstractButton* button);
    /// Returns whether the button's picture was changed.
    bool run();

    /// The picture a button currently shows (kept with the button).
    static qint64 shownImageKey(const QAbstractButton* button);

private:
    QPixmap m_image;
    QPointer<QAbstractButton> m_button;
};
