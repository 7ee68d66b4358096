/*
 * Keeps descriptors and the pixmaps made from them in two hashes under one mutex. A picture is
 * loaded at the first get and then served from the cache until dispose empties it. A descriptor
 * that cannot deliver its picture yields the red placeholder, which is cached like a real one.
 */
#include "viewutils/ImageRegistry.h"

#include <QPainter>

QPixmap ImageDescriptor::createImage() const
{
    if (!m_valid || m_missing)
        return ImageRegistry::missingImage();
    QPixmap pixmap(m_path);
    return pixmap.isNull() ? ImageRegistry::missingImage() : pixmap;
}

QPixmap ImageRegistry::missingImage()
{
    // A small red square, like the toolkits draw for a picture they cannot find.
    static const QPixmap placeholder = [] {
        QPixmap pixmap(6, 6);
        pixmap.fill(Qt::red);
        return pixmap;
    }();
    return placeholder;
}

ImageDescriptor ImageRegistry::getDescriptor(const QString& key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_descriptors.value(key);
}

void ImageRegistry::put(const QString& key, const ImageDescriptor& descriptor)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The first registration wins, so a cached pixmap always matches the stored descriptor.
    if (!m_descriptors.contains(key))
        m_descriptors.insert(key, descriptor);
}

QPixmap ImageRegistry::get(const QString& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto image = m_images.constFind(key);
    if (image != m_images.constEnd())
        return *image;
    auto descriptor = m_descriptors.constFind(key);
    if (descriptor == m_descriptors.constEnd())
        return QPixmap();
    // Runs with m_mutex held, so createImage must not call this registry's locking methods;
    // missingImage takes no lock.
    QPixmap pixmap = descriptor->createImage();
    m_images.insert(key, pixmap);
    return pixmap;
}

void ImageRegistry::dispose()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_images.clear();
}

int ImageRegistry::imageCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_images.size());
}
