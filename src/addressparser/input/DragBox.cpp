#include "DragBox.h"

#include "TextDragDropSupport.h"
#include "util/AppLogger.h"
#include "util/AssertUtil.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/UiHelper.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("DragBox"));
    return LOG;
}

QRect screenBounds()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

DragBox::DragBox(DragBoxReceiver* receiver) : m_receiver(receiver) {}

DragBox::~DragBox()
{
    if (m_shell)
        delete m_shell.data();
}

void DragBox::setMenu(QMenu* menu)
{
    AssertUtil::isNotNull(menu, QStringLiteral("Menu"));
    m_menu = menu;
}

void DragBox::addDropTarget(QWidget* control, DragBox* dragBox)
{
    QPointer<DragBox> box(dragBox);
    control->setAcceptDrops(true);
    control->installEventFilter(new DragBoxDropListener(
        [box](const QString& text) {
            if (box && box->getReceiver())
                box->getReceiver()->setText(text, true);
        },
        control));
}

QPoint DragBox::placement(const QString& stored, const QSize& size, const QRect& screen, const QPoint& current)
{
    const QStringList pieces = stored.trimmed().split(QLatin1Char('|'));
    if (!stored.trimmed().isEmpty() && pieces.size() == 2) {
        bool okX = false;
        bool okY = false;
        const int x = pieces[0].toInt(&okX);
        const int y = pieces[1].toInt(&okY);
        if (okX && okY && x > 0 && x < screen.width() - size.width() - 10 && y > 0
            && y < screen.height() - size.height() - 10)
            return QPoint(x, y);
    }
    const int x = screen.width() - size.width() - 10;
    const int y = screen.height() - size.height() - 10;
    if (x <= 0 || y <= 0)
        return current;
    return QPoint(x, y);
}

void DragBox::open()
{
    close();
    auto* shell = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    shell->setAttribute(Qt::WA_DeleteOnClose, false);
    shell->setObjectName(QStringLiteral("dragBox"));
    shell->setWindowTitle(QStringLiteral("Karvelo DragBox"));
    auto* layout = new QVBoxLayout(shell);
    auto* picture = new QLabel(shell);
    picture->setPixmap(UiHelper::getImage(QStringLiteral("DragBox.bmp")));
    // The hand shows from the start: the pointer may already rest where the
    // window opens, and Qt sends no enter event for that.
    picture->setCursor(Qt::PointingHandCursor);
    new DragBoxMoveListener(this, picture);
    new DragBoxDragListener(this, picture);
    new DragBoxHoverListener(this, picture);
    new DragBoxCloseListener(this, picture);
    layout->addWidget(picture);
    addDropTarget(shell, this);
    m_shell = shell;

    shell->adjustSize();
    PreferenceStore* store = PreferenceStoreFile::getPreferenceStore();
    const QString stored = store ? store->getString(QString::fromLatin1(kPositionKey)) : QString();
    shell->move(placement(stored, shell->size(), screenBounds(), shell->pos()));
    shell->show();
}

void DragBox::close()
{
    if (!m_shell)
        return;
    const QPoint at = m_shell->pos();
    if (PreferenceStore* store = PreferenceStoreFile::getPreferenceStore())
        store->setValue(QString::fromLatin1(kPositionKey), QString::number(at.x()) + QLatin1Char('|') + QString::number(at.y()));
    m_shell->hide();
    delete m_shell.data();
    m_dragging = false;
    m_anchor.reset();
}

void DragBox::moveTo(const QPoint& p)
{
    if (!m_shell || !m_anchor)
        return;
    log()->fine(QStringLiteral("P %1|%2").arg(p.x()).arg(p.y()));
    log()->fine(QStringLiteral("M %1|%2").arg(m_anchor->x()).arg(m_anchor->y()));
    log()->fine(QStringLiteral("B %1|%2").arg(m_shell->x()).arg(m_shell->y()));
    const QRect screen = screenBounds();
    const int x = std::clamp(p.x() - m_anchor->x(), 0, std::max(0, screen.width() - m_shell->width()));
    const int y = std::clamp(p.y() - m_anchor->y(), 0, std::max(0, screen.height() - m_shell->height()));
    m_shell->move(x, y);
}

DragBoxPictureListener::DragBoxPictureListener(DragBox* box, QWidget* picture)
    : QObject(picture), m_box(box), m_picture(picture)
{
    picture->installEventFilter(this);
}

bool DragBoxPictureListener::eventFilter(QObject*, QEvent* event)
{
    bool handled = false;
    ListenerBase::guard([&]() { handled = handle(event); });
    return handled;
}

bool DragBoxMoveListener::handle(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        box()->setDragging(true);
        box()->setAnchor(mouse->position().toPoint());
        return true;
    }
    case QEvent::MouseButtonRelease:
        box()->setDragging(false);
        box()->setAnchor(std::nullopt);
        return false;
    default:
        return false;
    }
}

bool DragBoxDragListener::handle(QEvent* event)
{
    if (event->type() != QEvent::MouseMove || !box()->isDragging())
        return false;
    box()->moveTo(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    return true;
}

DragBoxHoverListener::DragBoxHoverListener(DragBox* box, QWidget* picture) : DragBoxPictureListener(box, picture)
{
    picture->setMouseTracking(true);
}

bool DragBoxHoverListener::handle(QEvent* event)
{
    if (event->type() == QEvent::Enter)
        picture()->setCursor(Qt::PointingHandCursor);
    else if (event->type() == QEvent::Leave)
        picture()->unsetCursor();
    return false;
}

bool DragBoxCloseListener::handle(QEvent* event)
{
    if (event->type() != QEvent::ContextMenu || !box()->getMenu())
        return false;
    box()->getMenu()->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
}
