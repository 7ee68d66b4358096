#include "viewutils/ResourceDisposer.h"

#include <QWidget>

namespace {

struct Disposer {
    void operator()(QPointer<QObject>& object) const
    {
        if (auto* widget = qobject_cast<QWidget*>(object.data()))
            delete widget;
    }
    // Pictures are shared values: dropping this copy releases the list's
    // hold on their data.
    void operator()(QPixmap& pixmap) const { pixmap = QPixmap(); }
    void operator()(QImage& image) const { image = QImage(); }
    void operator()(QIcon& icon) const { icon = QIcon(); }
    // Fonts and colours hold no system resource in Qt.
    void operator()(QFont&) const {}
    void operator()(QColor&) const {}
};

} // namespace

void ResourceDisposer::disposeAll()
{
    for (Entry& entry : m_entries)
        std::visit(Disposer{}, entry);
}
