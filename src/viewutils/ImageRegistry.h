#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <mutex>

/// Where an image comes from: a resource of the program, or the one
/// placeholder picture when the resource does not exist.
class ImageDescriptor {
public:
    ImageDescriptor() = default;
    static ImageDescriptor fromResource(const QString& path) { return ImageDescriptor(path, false); }
    static ImageDescriptor missingImage() { return ImageDescriptor(QString(), true); }

    bool isValid() const { return m_valid; }
    bool isMissing() const { return m_missing; }
    QString resourcePath() const { return m_path; }
    /// Loads the picture; a resource that cannot be read gives the placeholder.
    QPixmap createImage() const;

    bool operator==(const ImageDescriptor& other) const
    {
        return m_valid == other.m_valid && m_missing == other.m_missing && m_path == other.m_path;
    }

private:
    ImageDescriptor(const QString& path, bool missing) : m_path(path), m_missing(missing), m_valid(true) {}
    QString m_path;
    bool m_missing = false;
    bool m_valid = false;
};

/// Images by name, each loaded once and shared by every window. The registry
/// owns its images; callers never release them. Thread-safe, but pictures
/// are meant for the GUI thread.
class ImageRegistry {
public:
    /// The placeholder shown for a picture that does not exist (one shared image).
    static QPixmap missingImage();

    /// The descriptor under `key`, or an invalid one.
    ImageDescriptor getDescriptor(const QString& key) const;
    /// Registers `descriptor` under `key` unless one is there already.
    void put(const QString& key, const ImageDescriptor& descriptor);
    /// The image under `key`, created from its descriptor on first use; a
    /// null pixmap when nothing is registered under `key`.
    QPixmap get(const QString& key);
    /// Releases every image made so far (the descriptors stay, so a later
    /// get makes its image anew).
    void dispose();
    /// How many images the registry holds now.
    int imageCount() const;

private:
    mutable std::mutex m_mutex;
    QHash<QString, ImageDescriptor> m_descriptors;
    QHash<QString, QPixmap> m_images;
};
