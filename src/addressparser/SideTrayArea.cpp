/*
 * Opens a column of tabbed side pages to the right of the form, widens the window for it and
 * narrows it again when the last page closes. The first page builds the column; later ones only
 * add a tab. The ids, the trays and the tabs share one index, and every lookup by id rests on
 * that, so they must be added and removed together. Dropping the sash reaches sashDropped through
 * the event filter and changes only the column's width.
 */
#include "SideTrayArea.h"

#include "TrayPage.h"
#include "util/AppLogger.h"
#include "util/AssertUtil.h"
#include "viewutils/ScreenFit.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollArea>

TrayWidthListener::TrayWidthListener(SideTrayArea* area, QWidget* sash) : QObject(sash), m_area(area)
{
    sash->installEventFilter(this);
}

bool TrayWidthListener::eventFilter(QObject* watched, QEvent* event)
{
    // Only the drop counts; dragging itself changes nothing.
    if (event->type() == QEvent::MouseButtonRelease && m_area && m_area->getParent()) {
        auto* sash = static_cast<QWidget*>(watched);
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // The event gives a position inside the sash, while sashDropped reckons in the parent's
        // coordinates.
        m_area->sashDropped(sash->mapTo(m_area->getParent(), at).x());
    }
    return QObject::eventFilter(watched, event);
}

namespace {

// The vertical sash between the form and the tray column.
class Sash : public QFrame {
public:
    explicit Sash(QWidget* parent) : QFrame(parent)
    {
        setObjectName(QStringLiteral("sideTraySash"));
        setFixedWidth(4);
        setCursor(Qt::SplitHCursor);
    }
};

// The width the column's layout will give `widget`: a widget of fixed
// width has no size hint of its own, so its minimum counts.
int layoutWidth(const QWidget* widget)
{
    return qMax(widget->sizeHint().width(), widget->minimumWidth());
}

QFrame* makeSeparator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

SideTrayArea::SideTrayArea(QWidget* parent) : m_parent(parent) {}

SideTrayArea::~SideTrayArea() = default;

QWidget* SideTrayArea::getShell() const
{
    return m_parent ? m_parent->window() : nullptr;
}

int SideTrayArea::clampWidth(int width)
{
    return qBound(kMinWidth, width, kMaxWidth);
}

void SideTrayArea::addTab(TrayPage& tray)
{
    auto* scroll = new QScrollArea(m_tabFolder);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QWidget* content = tray.createContents(scroll);
    if (content) {
        // With this minimum the scroll area shows scroll bars instead of squeezing the page below
        // its wanted size.
        content->setMinimumSize(content->sizeHint());
        scroll->setWidget(content);
    }
    // Added even without content, so that the tab index keeps step with m_ids.
    m_tabFolder->addTab(scroll, tray.getTitle());
}

void SideTrayArea::openTray(std::shared_ptr<TrayPage> tray)
{
    AssertUtil::isNotNull(tray.get(), QStringLiteral("Tray"));
    const QString id = tray->getId();
    // A second tray with an open id is dropped and the open one shown.
    if (m_ids.contains(id)) {
        selectTray(id);
        return;
    }
    // Asked only for the first tray, and before anything is recorded; later ones share the column
    // that already stands.
    if (!m_tabFolder && !roomForColumn()) {
        static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("SideTrayArea"));
        LOG->info(QStringLiteral("The screen leaves no room for the side page \"") + tray->getTitle() +
                  QStringLiteral("\" beside the form: it stays closed."));
        return;
    }
    m_ids.append(id);
    m_trays.append(tray);
    if (m_tabFolder) {
        addTab(*tray);
        m_tabFolder->setCurrentIndex(m_tabFolder->count() - 1);
        return;
    }
    if (!m_parent)
        return;
    m_column = new QWidget(m_parent);
    m_column->setObjectName(QStringLiteral("sideTrayColumn"));
    auto* layout = new QHBoxLayout(m_column);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    m_leftSeparator = makeSeparator(m_column);
    m_sash = new Sash(m_column);
    // Owned by the sash, its QObject parent, and deleted with it.
    new TrayWidthListener(this, m_sash);
    m_rightSeparator = makeSeparator(m_column);
    m_tabFolder = new QTabWidget(m_column);
    m_tabFolder->setTabPosition(QTabWidget::North);
    layout->addWidget(m_leftSeparator);
    layout->addWidget(m_sash);
    layout->addWidget(m_rightSeparator);
    layout->addWidget(m_tabFolder, 1);
    addTab(*tray);
    if (auto* grid = qobject_cast<QGridLayout*>(m_parent->layout()))
        grid->addWidget(m_column, 0, 1);
    // The first width is what the tray asks for; only the sash keeps it
    // within the bounds.
    m_widthHint = m_tabFolder->sizeHint().width();
    QWidget* shell = getShell();
    const int lines = layoutWidth(m_leftSeparator) + layoutWidth(m_sash) + layoutWidth(m_rightSeparator);
    int shellWidth = shell ? shell->width() + lines + m_widthHint : 0;
    if (shell) {
        // On a small screen the tray gets what is left beside the form at its
        // narrowest; where even a narrow tray does not fit, it stays closed.
        const int room = ScreenFit::boundedSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), shell).width();
        if (shellWidth > room) {
            const QMargins margins = layout->contentsMargins();
            // Four widgets in a row have three gaps: with margins and spacing of 5 this is lines +
            // 25.
            const int chrome = lines + margins.left() + margins.right() + 3 * layout->spacing();
            // With room 1000, a minimum shell width of 600 and chrome 35, a hint of 500 shrinks to
            // 365 and one of 300 stays, unless kNarrowWidth is larger.
            m_widthHint = qMax(kNarrowWidth, qMin(m_widthHint, room - shell->minimumWidth() - chrome));
            shellWidth = room;
        }
    }
    applyWidthHint();
    m_column->show();
    if (shell)
        shell->resize(shellWidth, shell->height());
}

bool SideTrayArea::roomForColumn() const
{
    QWidget* shell = getShell();
    if (!shell)
        return true;
    const int room = ScreenFit::boundedSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), shell).width();
    // Counts with a fixed chrome, since the column's widgets do not exist yet.
    return room - shell->minimumWidth() - kColumnChrome >= kNarrowWidth;
}

void SideTrayArea::applyWidthHint()
{
    if (m_tabFolder)
        m_tabFolder->setFixedWidth(m_widthHint);
}

void SideTrayArea::closeTray(const QString& trayId)
{
    AssertUtil::isNotNull(trayId, QStringLiteral("trayID"));
    const int index = int(m_ids.indexOf(trayId));
    if (index < 0 || !m_tabFolder || m_tabFolder->count() <= index)
        return;
    // closeAllTrays comes through here as well, so such a tray survives it.
    if (!m_trays.at(index)->isClosable())
        return;
    if (QWidget* page = m_tabFolder->widget(index)) {
        m_tabFolder->removeTab(index);
        // removeTab does not delete the page. The deletion is deferred, so a page may close itself
        // from its own handler.
        page->deleteLater();
    }
    // Measured now, while the column still stands; needed for the shrinking at the end.
    const int widths = m_tabFolder->width() + m_leftSeparator->width() + m_sash->width() + m_rightSeparator->width();
    m_ids.removeAt(index);
    m_trays.removeAt(index);
    if (!m_ids.isEmpty())
        return;
    m_column->hide();
    m_column->deleteLater();
    // Cleared by hand because deleteLater acts only later; until then hasNoTray and openTray would
    // take the dying column for an open one.
    m_column = nullptr;
    m_tabFolder = nullptr;
    m_leftSeparator = nullptr;
    m_sash = nullptr;
    m_rightSeparator = nullptr;
    // A shell of 1200 with widths 330 and a minimum of 900 goes to 900, not 870.
    if (QWidget* shell = getShell())
        shell->resize(qMax(shell->minimumWidth(), shell->width() - widths), shell->height());
}

void SideTrayArea::closeAllTrays()
{
    // A copy, since closeTray removes entries from m_ids during the loop.
    const QStringList ids = m_ids;
    for (const QString& id : ids)
        closeTray(id);
}

void SideTrayArea::selectTray(const QString& trayId)
{
    const int index = int(m_ids.indexOf(trayId));
    if (index >= 0 && m_tabFolder && index < m_tabFolder->count())
        m_tabFolder->setCurrentIndex(index);
}

bool SideTrayArea::isTrayOpen(const QString& trayId) const
{
    const int index = int(m_ids.indexOf(trayId));
    return index >= 0 && m_tabFolder && index < m_tabFolder->count();
}

bool SideTrayArea::hasNoTray() const
{
    return m_tabFolder.isNull();
}

void SideTrayArea::sashDropped(int sashX)
{
    if (!m_parent || !m_sash || !m_rightSeparator)
        return;
    // A parent of 1000, a sash dropped at 650, 4 wide, and a separator of 2 give 344 before the
    // clamp.
    const int width = clampWidth(m_parent->width() - sashX - m_sash->width() - m_rightSeparator->width());
    if (width == m_widthHint)
        return;
    m_widthHint = width;
    applyWidthHint();
    if (QWidget* shell = getShell(); shell && shell->layout())
        shell->layout()->activate();
}
