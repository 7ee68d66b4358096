#include "viewutils/SlideyPopup.h"

#include "platform/WebPageFetcher.h"
#include "util/AppLogger.h"
#include "util/KvException.h"
#include "util/Messages.h"
#include "viewutils/GuiThread.h"
#include "viewutils/LinkMarkup.h"
#include "viewutils/SlideyCloseListener.h"
#include "viewutils/SlideyPopupHoverListener.h"
#include "viewutils/SlideyRunnable.h"
#include "viewutils/SlideyThread.h"
#include "viewutils/SlideyWindowHelper.h"
#include "viewutils/ScreenFit.h"
#include "viewutils/UiHelper.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("SlideyPopup"));
    return LOG;
}

QList<SlideyPopup*>& openPopups()
{
    static QList<SlideyPopup*> list;
    return list;
}

// Every notice object not yet deleted. Another thread may hold a pointer to
// a notice that has gone meanwhile; it asks here before handing it on.
std::mutex g_liveMutex;

QSet<const SlideyPopup*>& livePopups()
{
    static QSet<const SlideyPopup*> set;
    return set;
}

bool isLive(const SlideyPopup* popup)
{
    std::lock_guard<std::mutex> lock(g_liveMutex);
    return livePopups().contains(popup);
}

void whiteBackground(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

// --- listeners ------------------------------------------------------------

void SlideyPopupHoverListener::mouseEnter()
{
    m_popup->setKeepOpen(true);
}

void SlideyPopupHoverListener::mouseExit()
{
    m_popup->setKeepOpen(false);
}

bool SlideyPopupHoverListener::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_popup->getShell()) {
        if (event->type() == QEvent::Enter)
            mouseEnter();
        else if (event->type() == QEvent::Leave)
            mouseExit();
    }
    return QObject::eventFilter(watched, event);
}

void SlideyCloseListener::widgetDisposed() const
{
    openPopups().removeAll(m_popup);
    m_popup->getResources().disposeAll();
}

void SlideyWindowHelper::widgetSelected(const QString& target) const
{
    if (target.isNull())
        throw IllegalArgumentException(QStringLiteral("Argument cannot be null"));
    const QUrl url(target);
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        log()->warn(QStringLiteral("Link of a notice not opened, it is no web address: ") + target);
        return;
    }
    WebPageFetcher::openUrl(target);
}

// --- the notice -------------------------------------------------------------

SlideyPopup::SlideyPopup(const QString& applicationName, const QPixmap& image, int kind, const QString& title,
                         const QString& message, const QList<PopupButton>& buttons)
    : m_kind(kind)
{
    {
        std::lock_guard<std::mutex> lock(g_liveMutex);
        livePopups().insert(this);
    }
    try {
        build(applicationName, image, title, message, buttons);
    } catch (const std::exception& failure) {
        UiHelper::showException(failure);
        if (m_shell) {
            m_disposed = true;
            delete m_shell.data();
        }
        m_resources.disposeAll();
        openPopups().removeAll(this);
        deleteLater();
    }
}

SlideyPopup::~SlideyPopup()
{
    std::lock_guard<std::mutex> lock(g_liveMutex);
    livePopups().remove(this);
}

void SlideyPopup::build(const QString& applicationName, const QPixmap& image, const QString& title,
                        const QString& message, const QList<PopupButton>& buttons)
{
    QStyle::StandardPixmap icon = QStyle::SP_CustomBase;
    QString key;
    switch (m_kind) {
    case ICON_ERROR: icon = QStyle::SP_MessageBoxCritical; key = QStringLiteral("error"); break;
    case ICON_INFORMATION: icon = QStyle::SP_MessageBoxInformation; key = QStringLiteral("info"); break;
    case ICON_WARNING: icon = QStyle::SP_MessageBoxWarning; key = QStringLiteral("warning"); break;
    default: break;
    }
    auto* shell = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                           | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    shell->setAttribute(Qt::WA_DeleteOnClose);
    shell->setAttribute(Qt::WA_ShowWithoutActivating);
    // It slides in from the screen's edge along a path of its own.
    shell->setProperty(ScreenFit::OWN_PLACEMENT, true);
    m_shell = shell;
    whiteBackground(shell);
    if (!image.isNull())
        shell->setWindowIcon(QIcon(image));
    const QString word = key.isEmpty() ? QString() : ViewUtilsMessages::getString(QStringLiteral("SlideyPopup_") + key);
    shell->setWindowTitle(applicationName + QLatin1Char(' ') + word);
    auto* outer = new QVBoxLayout(shell);
    outer->setContentsMargins(0, 0, 0, 0);

    auto* content = new QWidget(shell);
    content->setObjectName(QStringLiteral("content"));
    whiteBackground(content);
    auto* grid = new QGridLayout(content);
    outer->addWidget(content);

    auto* iconLabel = new QLabel(content);
    iconLabel->setObjectName(QStringLiteral("icon"));
    if (icon != QStyle::SP_CustomBase)
        iconLabel->setPixmap(QApplication::style()->standardIcon(icon).pixmap(32, 32));
    grid->addWidget(iconLabel, 0, 0);

    auto* titleLabel = new QLabel(title, content);
    titleLabel->setObjectName(QStringLiteral("title"));
    titleLabel->setWordWrap(true);
    QFont font = titleLabel->font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSize(int(std::lround(1.5 * font.pointSizeF())));
    m_resources.add(font);
    titleLabel->setFont(font);
    grid->addWidget(titleLabel, 0, 1);
    grid->setColumnStretch(1, 1);

    auto* link = new QLabel(content);
    link->setObjectName(QStringLiteral("message"));
    link->setWordWrap(true);
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    grid->addWidget(link, 1, 0, 1, 2);
    grid->setRowStretch(1, 1);
    m_link = link;
    try {
        link->setText(LinkMarkup::toRichText(message));
        auto helper = std::make_shared<SlideyWindowHelper>(this);
        QObject::connect(link, &QLabel::linkActivated, link, [helper](const QString& target) {
            ListenerBase::guard([&]() { helper->widgetSelected(target); });
        });
        link->setToolTip(linkToolTip(message));
    } catch (const std::exception&) {
        // The message stays as far as it got; the notice goes on without it.
    }

    if (!buttons.isEmpty()) {
        auto* row = new QWidget(content);
        row->setObjectName(QStringLiteral("buttons"));
        whiteBackground(row);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        for (const PopupButton& description : buttons) {
            auto* button = new QPushButton(description.label, row);
            rowLayout->addWidget(button);
            if (description.action) {
                m_buttonActions.append(description.action);
                description.action->attach(button, &QPushButton::clicked);
            }
        }
        grid->addWidget(row, 2, 0, 1, 2, Qt::AlignRight | Qt::AlignVCenter);
    }

    m_keepOpen = m_kind != ICON_INFORMATION;

    // The content is 200 pixels wide and 100 to 450 high; longer text is cut.
    int height = content->hasHeightForWidth() ? content->heightForWidth(200) : content->sizeHint().height();
    height = std::clamp(height, 100, 450);
    content->setFixedSize(200, height);

    QScreen* screen = shell->screen() ? shell->screen() : QGuiApplication::primaryScreen();
    m_area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    m_contentSize = QSize(200, height);
    // The frame is known once the window shows; until then there is none.
    boundsForFrame(QMargins());
    shell->adjustSize();

    shell->installEventFilter(this);
    QObject::connect(shell, &QObject::destroyed, this, [this]() { disposed(); });
    if (m_kind == ICON_INFORMATION) {
        auto* hover = new SlideyPopupHoverListener(this);
        hover->setParent(this);
        shell->installEventFilter(hover);
    }

    // Queue: behind the last open notice, or up at once when none is up or waiting.
    QList<SlideyPopup*>& list = openPopups();
    if (!list.isEmpty())
        list.last()->setNext(this, m_bounds);
    list.append(this);
    startFirstWaiting();
}

bool SlideyPopup::eventFilter(QObject* watched, QEvent* event)
{
    // The user's close button: the window goes now, even though Qt deletes it later.
    if (watched == m_shell.data() && event->type() == QEvent::Close)
        QMetaObject::invokeMethod(this, [this]() { disposed(); }, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void SlideyPopup::disposed()
{
    if (!openPopups().contains(this))
        return;
    m_disposed = true;
    SlideyCloseListener(this).widgetDisposed();
    for (SlideyPopup* other : openPopups())
        if (other->m_next == this)
            other->m_next = nullptr;
    // An interrupted notice takes the queue with it.
    if (m_thread == nullptr || !m_thread->isInterrupted())
        startFirstWaiting();
    deleteLater();
}

bool SlideyPopup::isUp() const
{
    if (isDisposed() || m_thread == nullptr)
        return false;
    const SlideyThread::Phase phase = m_thread->phase();
    return phase == SlideyThread::Phase::Rising || phase == SlideyThread::Phase::Standing;
}

void SlideyPopup::startRising()
{
    if (m_thread != nullptr || isDisposed())
        return;
    m_thread = new SlideyThread(this, m_bounds);
    m_thread->start();
}

void SlideyPopup::startFirstWaiting()
{
    const QList<SlideyPopup*> list = openPopups();
    for (SlideyPopup* popup : list)
        if (popup->isUp())
            return;
    for (SlideyPopup* popup : list)
        if (popup->isWaiting()) {
            popup->startRising();
            return;
        }
}

QRect SlideyPopup::boundsForFrame(const QMargins& frame)
{
    const QSize outer = m_contentSize.grownBy(frame);
    m_bounds = QRect(m_area.x() + m_area.width() - outer.width(), m_area.y() + m_area.height() - outer.height(),
                     outer.width(), outer.height());
    return m_bounds;
}

void SlideyPopup::close(SlideyPopup* popup)
{
    // Window work is GUI-thread work: another thread hands it over and
    // waits. A notice already deleted (its window closed meanwhile) is left
    // alone, on either side of the hand-off.
    const auto closeWindow = [popup]() {
        if (isLive(popup) && !popup->isDisposed())
            SlideyRunnable(popup->getShell(), popup).run();
    };
    if (!popup || !isLive(popup))
        return;
    GuiThread::syncExec(closeWindow);
}

void SlideyPopup::setNext(SlideyPopup* next, const QRect& bounds)
{
    m_next = next;
    m_nextBounds = bounds;
}

const QList<SlideyPopup*>& SlideyPopup::getOpenPopups()
{
    return openPopups();
}

void SlideyPopup::waitUntilClosed()
{
    if (isDisposed())
        return;
    QEventLoop loop;
    QObject::connect(m_shell.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

QString SlideyPopup::linkToolTip(const QString& message)
{
    static const QRegularExpression pattern(QStringLiteral("<A HREF=\"(.+?)\">(.+?)</A>"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList lines;
    for (auto it = pattern.globalMatch(message); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        lines << match.captured(2) + QStringLiteral(": ") + match.captured(1);
    }
    return lines.join(QLatin1Char('\n'));
}
