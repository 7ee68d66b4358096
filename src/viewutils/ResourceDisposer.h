#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <variant>

/// Toolkit objects owned together and released together (a window's fonts,
/// pictures and extra widgets).
class ResourceDisposer {
public:
    using Entry = std::variant<QPointer<QObject>, QPixmap, QImage, QIcon, QFont, QColor>;

    ResourceDisposer() { m_entries.reserve(3); }

    void add(QObject* object) { m_entries.append(QPointer<QObject>(object)); }
    void add(const QPixmap& pixmap) { m_entries.append(pixmap); }
    void add(const QImage& image) { m_entries.append(image); }
    void add(const QIcon& icon) { m_entries.append(icon); }
    void add(const QFont& font) { m_entries.append(font); }
    void add(const QColor& colour) { m_entries.append(colour); }

    /// Deletes every widget still alive and releases every picture, in the
    /// order of adding; other objects are skipped. The entries stay, so a
    /// second call finds nothing left to delete. On the GUI thread.
    void disposeAll();

    qsizetype size() const { return m_entries.size(); }
    const Entry& at(qsizetype index) const { return m_entries.at(index); }

private:
    QList<Entry> m_entries;
};
