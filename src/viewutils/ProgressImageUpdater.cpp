#include "viewutils/ProgressImageUpdater.h"

#include <QVariant>

namespace {
const char* const kShownImage = "karvexShownImage";
}

ProgressImageUpdater::ProgressImageUpdater(const QPixmap& image, QAbstractButton* button)
    : m_image(image)
    , m_button(button)
{
}

qint64 ProgressImageUpdater::shownImageKey(const QAbstractButton* button)
{
    const QVariant key = button != nullptr ? button->property(kShownImage) : QVariant();
    return key.isValid() ? key.toLongLong() : 0;
}

bool ProgressImageUpdater::run()
{
    if (m_button.isNull())
        return false;
    // A QIcon made from a pixmap forgets the pixmap's identity, so the button
    // keeps the key of the picture it was given.
    if (shownImageKey(m_button.data()) == m_image.cacheKey())
        return false;
    m_button->setIcon(QIcon(m_image));
    if (!m_image.isNull())
        m_button->setIconSize(m_image.size());
    m_button->setProperty(kShownImage, m_image.cacheKey());
    return true;
}
