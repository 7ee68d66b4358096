#include "X11WindowList.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Xlib reports errors to one handler per process; the toolkit has its own.
// Errors on the launcher's connection only mark the window being read as
// gone, everything else goes on to the handler that was there before.
Display* watchedDisplay = nullptr;
bool readFailed = false;
XErrorHandler previousHandler = nullptr;

int onXError(Display* display, XErrorEvent* event)
{
    if (display == watchedDisplay) {
        readFailed = true;
        return 0;
    }
    return previousHandler ? previousHandler(display, event) : 0;
}

/// A property's raw items, freed with XFree on leaving.
struct Property {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned char* data = nullptr;

    Property(Display* display, Window window, Atom name, Atom wanted, long maxItems)
    {
        unsigned long after = 0;
        if (XGetWindowProperty(display, window, name, 0, maxItems, False, wanted, &type, &format, &count, &after,
                               &data) != Success) {
            data = nullptr;
            count = 0;
        }
    }
    ~Property()
    {
        if (data)
            XFree(data);
    }
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;
};

// The Motif hints: flags, functions, decorations, input mode, status.
constexpr unsigned long MOTIF_HINTS_DECORATIONS = 1UL << 1;

} // namespace

std::unique_ptr<X11WindowList> X11WindowList::forApplication()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return nullptr;
    // The same server the toolkit talks to, over a connection of our own.
    return open(QByteArray(DisplayString(x11->display())));
}

std::unique_ptr<X11WindowList> X11WindowList::open(const QByteArray& displayName)
{
    Display* display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!display)
        return nullptr;
    return std::unique_ptr<X11WindowList>(new X11WindowList(display));
}

X11WindowList::X11WindowList(_XDisplay* display)
    : m_display(display)
{
    watchedDisplay = m_display;
    previousHandler = XSetErrorHandler(onXError);
}

X11WindowList::~X11WindowList()
{
    XSetErrorHandler(previousHandler);
    watchedDisplay = nullptr;
    XCloseDisplay(m_display);
}

std::vector<WindowFacts> X11WindowList::windows() const
{
    std::vector<WindowFacts> result;
    for (const unsigned long window : topLevelWindows()) {
        if (std::optional<WindowFacts> read = facts(window))
            result.push_back(std::move(*read));
    }
    return result;
}

std::vector<unsigned long> X11WindowList::topLevelWindows() const
{
    std::vector<unsigned long> result;
    const Window root = DefaultRootWindow(m_display);
    {
        // A window manager that follows the desktop conventions lists the
        // application windows it manages; their frames are its own.
        const Atom clientList = XInternAtom(m_display, "_NET_CLIENT_LIST", False);
        const Property list(m_display, root, clientList, XA_WINDOW, 1L << 16);
        if (list.data && list.type == XA_WINDOW && list.format == 32) {
            const auto* ids = reinterpret_cast<const unsigned long*>(list.data);
            result.assign(ids, ids + list.count);
            return result;
        }
    }
    // No such window manager: the application windows are the root's children.
    Window rootBack = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(m_display, root, &rootBack, &parent, &children, &count) && children) {
        result.assign(children, children + count);
        XFree(children);
    }
    return result;
}

std::optional<WindowFacts> X11WindowList::facts(unsigned long window) const
{
    readFailed = false;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(m_display, window, &attributes) || readFailed)
        return std::nullopt;
    WindowFacts result;
    result.id = window;
    result.viewable = attributes.map_state == IsViewable;
    result.bordered = !attributes.override_redirect && !undecorated(window);
    result.title = title(window);
    // Every call above waits for its reply, so an error about this window has arrived by now.
    if (readFailed)
        return std::nullopt;
    return result;
}

bool X11WindowList::undecorated(unsigned long window) const
{
    const Atom hints = XInternAtom(m_display, "_MOTIF_WM_HINTS", False);
    const Property motif(m_display, window, hints, AnyPropertyType, 5);
    if (!motif.data || motif.format != 32 || motif.count < 3)
        return false;
    const auto* items = reinterpret_cast<const unsigned long*>(motif.data);
    return (items[0] & MOTIF_HINTS_DECORATIONS) && items[2] == 0;
}

QString X11WindowList::title(unsigned long window) const
{
    const Atom netName = XInternAtom(m_display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(m_display, "UTF8_STRING", False);
    {
        const Property name(m_display, window, netName, utf8, 1L << 14);
        if (name.data && name.type == utf8 && name.format == 8)
            return QString::fromUtf8(reinterpret_cast<const char*>(name.data), qsizetype(name.count));
    }
    XTextProperty text{};
    if (!XGetWMName(m_display, window, &text) || !text.value)
        return QString();
    QString result;
    if (text.encoding == XA_STRING && text.format == 8) {
        result = QString::fromLatin1(reinterpret_cast<const char*>(text.value), qsizetype(text.nitems));
    } else {
        char** list = nullptr;
        int count = 0;
        if (Xutf8TextPropertyToTextList(m_display, &text, &list, &count) >= Success && list) {
            if (count > 0 && list[0])
                result = QString::fromUtf8(list[0]);
            XFreeStringList(list);
        }
    }
    XFree(text.value);
    return result;
}
