// The facts the launcher reads from X, for windows this test makes itself on
// a private server without a window manager.
#include "X11WindowList.h"
#include "XvfbSession.h"

#include <gtest/gtest.h>
// Xlib's macros (None, Bool, Status ...) last, after the headers they would break.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Works with two connections to one private server: m_display makes and changes windows, m_list
// reads them. The server sees requests of different connections in no fixed order, so each helper
// ends with XSync(), without which m_list could miss a change still in the buffer.
class X11WindowListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!testsupport::XvfbSession::available())
            GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(m_x.start()) << m_x.errorText().toStdString();
        m_display = XOpenDisplay(m_x.display().toLatin1().constData());
        ASSERT_NE(m_display, nullptr);
        m_list = X11WindowList::open(m_x.display().toLatin1());
        ASSERT_NE(m_list, nullptr);
    }
    // Also runs after a skipped or failed SetUp(), when m_display is still null, and
    // XCloseDisplay() must not be given null. Both connections are closed before m_x is destroyed.
    void TearDown() override
    {
        m_list.reset();
        if (m_display)
            XCloseDisplay(m_display);
    }

    // Override-redirect is set at creation, before mapping. With no window manager to step in, a
    // mapped window becomes viewable at once, as its parent is the root.
    Window makeWindow(bool mapped, bool overrideRedirect = false)
    {
        XSetWindowAttributes attributes{};
        attributes.override_redirect = overrideRedirect ? True : False;
        const Window window = XCreateWindow(m_display, DefaultRootWindow(m_display), 10, 10, 100, 80, 0,
                                            CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect,
                                            &attributes);
        if (mapped)
            XMapWindow(m_display, window);
        XSync(m_display, False);
        return window;
    }
    // The count is in elements, not bytes. For format 32 Xlib expects an array of long, even where
    // long has 64 bits, so callers pass unsigned long and not a 32-bit type.
    void setProperty(Window window, const char* name, const char* type, int format, const void* data, int count)
    {
        XChangeProperty(m_display, window, XInternAtom(m_display, name, False), XInternAtom(m_display, type, False),
                        format, PropModeReplace, static_cast<const unsigned char*>(data), count);
        XSync(m_display, False);
    }
    // The type STRING means Latin-1, so the bytes go in as they are, unlike the UTF-8 of
    // setNetName().
    void setName(Window window, const QByteArray& latin1)
    {
        setProperty(window, "WM_NAME", "STRING", 8, latin1.constData(), int(latin1.size()));
    }
    void setNetName(Window window, const QString& title)
    {
        const QByteArray utf8 = title.toUtf8();
        setProperty(window, "_NET_WM_NAME", "UTF8_STRING", 8, utf8.constData(), int(utf8.size()));
    }
    // Bit 1 of the flags says that the decorations field counts, bit 0 that the functions field
    // does. The field order is fixed by the Motif hints.
    void setDecorations(Window window, unsigned long flags, unsigned long decorations)
    {
        const unsigned long hints[5] = {flags, 0, decorations, 0, 0};
        setProperty(window, "_MOTIF_WM_HINTS", "_MOTIF_WM_HINTS", 32, hints, 5);
    }
    /// The facts of the listed window, or none when it is not in the list.
    std::optional<WindowFacts> listed(Window window) const
    {
        for (const WindowFacts& facts : m_list->windows())
            if (facts.id == window)
                return facts;
        return std::nullopt;
    }

    testsupport::XvfbSession m_x;
    Display* m_display = nullptr;
    std::unique_ptr<X11WindowList> m_list;
};

TEST_F(X11WindowListTest, ReadsMapStateBorderAndTitle)
{
    struct Case {
        const char* what;
        Window window;
        bool viewable;
        bool bordered;
        QString title;
    };
    // Gets both names with different texts, so the result shows which one is preferred.
    const Window named = makeWindow(true);
    setNetName(named, QStringLiteral("Karvelo LiteLine \u2013 \u00FC"));
    setName(named, "plain");
    const Window latin1 = makeWindow(true);
    // The literal is split because a hex escape takes in all hex digits that follow: "\xDFe" would
    // be read as one number.
    setName(latin1, "Gr\xFC\xDF" "e");
    const Window hidden = makeWindow(false);
    setName(hidden, "hidden");
    const Window overrideRedirect = makeWindow(true, true);
    const Window undecorated = makeWindow(true);
    setDecorations(undecorated, 1UL << 1, 0);
    const Window decorated = makeWindow(true);
    setDecorations(decorated, 1UL << 1, 1);
    // The decorations field is 0 here too, but its flag is not set, so the window must still count
    // as bordered.
    const Window functionsOnly = makeWindow(true);
    setDecorations(functionsOnly, 1UL << 0, 0);

    const std::vector<Case> cases = {
        {"UTF-8 name before WM_NAME", named, true, true, QStringLiteral("Karvelo LiteLine \u2013 \u00FC")},
        {"WM_NAME in Latin-1", latin1, true, true, QStringLiteral("Gr\u00FC\u00DFe")},
        {"not mapped", hidden, false, true, QStringLiteral("hidden")},
        {"override-redirect", overrideRedirect, true, false, QString()},
        {"asked for no decorations", undecorated, true, false, QString()},
        {"asked for all decorations", decorated, true, true, QString()},
        {"hints without decorations", functionsOnly, true, true, QString()},
    };
    // No window manager here: the list is the root window's children.
    for (const Case& c : cases) {
        const std::optional<WindowFacts> facts = listed(c.window);
        // Must stop the test, as the lines below dereference the optional.
        ASSERT_TRUE(facts.has_value()) << c.what;
        EXPECT_EQ(facts->viewable, c.viewable) << c.what;
        EXPECT_EQ(facts->bordered, c.bordered) << c.what;
        EXPECT_EQ(facts->title, c.title) << c.what;
    }
}

TEST_F(X11WindowListTest, AClientListIsUsedAndAVanishedWindowIsSkipped)
{
    const Window kept = makeWindow(true);
    setName(kept, "kept");
    // Mapped like the kept window but left out of the client list, so it shows whether the list
    // replaces the root's children or is merely added to them.
    const Window other = makeWindow(true);
    const Window gone = makeWindow(true);
    XDestroyWindow(m_display, gone);
    XSync(m_display, False);

    // Asking for a destroyed window raises an X error, and Xlib's default handler ends the
    // process. The query must give an empty result instead.
    EXPECT_FALSE(m_list->facts(gone).has_value());

    // A window manager's list of its clients names the windows to look at.
    const unsigned long clients[2] = {gone, kept};
    // The destroyed window stands first, so the reader has to carry on past it to reach the kept
    // one.
    setProperty(DefaultRootWindow(m_display), "_NET_CLIENT_LIST", "WINDOW", 32, clients, 2);
    const std::vector<WindowFacts> windows = m_list->windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].id, kept);
    EXPECT_EQ(windows[0].title, QStringLiteral("kept"));
    EXPECT_FALSE(listed(other).has_value());
}

} // namespace
