/*
 * Checks the ways text reaches the program from outside: clipboard, drag and drop, the floating
 * drop window and the local HTTP listener. Most tests send hand-made Qt events straight to a
 * widget, so its handler has run by the time the call returns, and compare what small recording
 * receivers collected. The fixture gives each test its own preference store, which is where the
 * drop window keeps its position. The listener belongs to the whole process, so the tests that
 * start it also stop it, and whether it ran at process start is noted before any test can change
 * that.
 */
#include "TestSupport.h"
#include "WaitUntil.h"

#include "addressparser/input/ClipboardSupport.h"
#include "addressparser/input/DataInput.h"
#include "addressparser/input/DataInputOwner.h"
#include "addressparser/input/DragBox.h"
#include "addressparser/input/GridTable.h"
#include "addressparser/input/InputRecordList.h"
#include "addressparser/input/PostImporter.h"
#include "addressparser/input/PostImporterServer.h"
#include "addressparser/input/TextDragDropSupport.h"
#include "addressparser/model/AddressVO.h"
#include "util/KvException.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"
#include "viewutils/GuiThread.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QTcpServer>
#include <QThread>
#include <QDropEvent>
#include <QHostAddress>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QNetworkInterface>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTcpSocket>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Appends each text it is given, empty ones included, so a test can tell one call with an empty
// text from no call at all.
class RecordingTarget : public DataInputTarget {
public:
    void setCapturedText(const QString& text) override { texts.append(text); }
    void clear() override {}
    QStringList texts;
};

// The two lists grow together: the flag at an index belongs to the text at the same index.
class RecordingDropReceiver : public DragBoxReceiver {
public:
    void setText(const QString& text, bool dropped) override
    {
        texts.append(text);
        flags.append(dropped);
    }
    QStringList texts;
    QList<bool> flags;
};

// Googletest builds a new fixture object for each test, so a position stored by one test is not
// seen by the next.
class InputSupportTest : public ::testing::Test {
protected:
    void SetUp() override { PreferenceStoreFile::setPreferenceStoreForTesting(m_store); }
    void TearDown() override
    {
        // The clipboard is shared by the whole application, so text left here would be pasted by a
        // later test.
        QApplication::clipboard()->clear();
        // Takes the test store out of use before the fixture members are destroyed.
        PreferenceStoreFile::setPreferenceStoreForTesting(nullptr);
    }

    // Declared before the store, so it is built first and destroyed last.
    testsupport::ScopedWorkDir m_dir;
    std::shared_ptr<PreferenceStore> m_store = std::make_shared<PreferenceStore>();
};

// The clipboard takes ownership of the data. Callers pass a heap object and must neither delete
// nor reuse it.
void setClipboard(QMimeData* data)
{
    QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

// Builds clipboard data holding only the formats asked for. A null string leaves its format out,
// while an empty string that is not null would still set it. The caller owns the result until it
// is passed on.
QMimeData* mime(const QString& text, const QString& html = QString(), bool image = false)
{
    auto* data = new QMimeData;
    if (!text.isNull())
        data->setText(text);
    if (!html.isNull())
        data->setHtml(html);
    if (image)
        data->setImageData(QImage(4, 4, QImage::Format_RGB32));
    return data;
}

// Sends both halves of a key stroke with the same modifiers, because the paste listener acts on
// the release and ignores the press.
void keyRelease(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods)
{
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(w, &release);
}

// Sends a whole synthetic drag (enter, move, drop) of `text` to `target`;
// answers the drop action the target accepted.
Qt::DropAction dropText(QWidget* target, const QString& text, Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction)
{
    // The three events only point to this object, so it has to outlive the last of them.
    QMimeData data;
    data.setText(text);
    // The middle of the widget, so the caller must have given it a size: a field of 200 by 24 is
    // hit at (100, 12).
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    // The steps keep the order of a real drag, in which a widget can accept or refuse on enter and
    // on move before anything is dropped.
    QDragEnterEvent enter(at.toPoint(), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at.toPoint(), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // A refused drop is reported as IgnoreAction whatever action the event still carries, so
    // callers need to compare one value only.
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

} // namespace

TEST_F(InputSupportTest, ClipboardHandsOverPlainTextOnly)
{
    struct Case {
        const char* name;
        QMimeData* data;
        QString expected;
    } cases[] = {
        {"empty", nullptr, ""},
        {"picture only", mime(QString(), QString(), true), ""},
        {"HTML alone", mime(QString(), "<b>Anna</b>"), ""},
        {"text beside HTML", mime("Anna Berg", "<b>Other</b>"), "Anna Berg"},
    };
    for (const Case& c : cases) {
        // A null pointer in the table stands for an emptied clipboard. Any other entry passes into
        // the clipboard's ownership here and is not touched again.
        if (c.data)
            setClipboard(c.data);
        else
            QApplication::clipboard()->clear();
        RecordingTarget target;
        ClipboardSupport::pasteClipboardText(&target);
        // A list with one empty string is not an empty list, so the cases without text still
        // demand exactly one call.
        EXPECT_EQ(target.texts, QStringList{c.expected}) << c.name;
    }
}

TEST_F(InputSupportTest, ItemAndCtrlVOnReleasePasteButNotWithOtherModifiers)
{
    setClipboard(mime("Hauptstr. 5"));
    QWidget table;
    RecordingTarget target;
    ClipboardSupport::addPasteKeyListener(&table, &target);
    // Sent by hand because keyRelease would add the release that triggers the paste.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(&table, &press);
    EXPECT_TRUE(target.texts.isEmpty()) << "the press alone does nothing";
    // Control is held in both of these strokes, so a listener that merely looked for Control among
    // the modifiers would paste here.
    keyRelease(&table, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    keyRelease(&table, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    keyRelease(&table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(target.texts.isEmpty());
    keyRelease(&table, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(target.texts, QStringList{"Hauptstr. 5"});

    QAction* item = ClipboardSupport::createClipboardItem(&table, &target);
    EXPECT_EQ(item->text(), QStringLiteral("Clipboard"));
    EXPECT_FALSE(item->icon().isNull());
    // The clipboard is unchanged since the key paste, so the menu item adds a second copy and the
    // count goes from 1 to 2.
    item->trigger();
    EXPECT_EQ(target.texts.size(), 2);

    ClipboardTextReader reader;
    // The reader fetches the text in run, so getText has to come after it.
    reader.run();
    EXPECT_EQ(reader.getText(), QStringLiteral("Hauptstr. 5"));
}

TEST_F(InputSupportTest, DroppedTextReachesFieldsAndTables)
{
    // A text field inserts a dropped plain text.
    QLineEdit field;
    field.resize(200, 24);
    TextDragDropSupport::addDragAndDrop(&field);
    EXPECT_TRUE(field.dragEnabled());
    EXPECT_NE(dropText(&field, QStringLiteral("Berg")), Qt::IgnoreAction);
    EXPECT_EQ(field.text(), QStringLiteral("Berg"));

    // A table hands dropped text to its receiver as a copy; no text, no call.
    QTableWidget table(2, 2);
    table.resize(200, 100);
    RecordingTarget target;
    ClipboardSupport::addTextDropTarget(&table, &target);
    // Both copy and move were offered. Taking the copy means the program the text came from has no
    // reason to remove it there. The event goes to the viewport, the part of an item view that
    // receives drags.
    EXPECT_EQ(dropText(table.viewport(), QStringLiteral("Anna Berg\nHauptstr. 5")), Qt::CopyAction);
    EXPECT_EQ(target.texts, QStringList{"Anna Berg\nHauptstr. 5"});
    QMimeData picture;
    picture.setImageData(QImage(2, 2, QImage::Format_RGB32));
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &picture, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(table.viewport(), &drop);
    // Still the one text from the drop before: a picture adds no call, not even one with an empty
    // text.
    EXPECT_EQ(target.texts.size(), 1);
}

// Text dropped on the grid of records replaces the grid by the raw input showing it.
TEST_F(InputSupportTest, TextDroppedOnTheGridBecomesTheRawInput)
{
    // The callbacks do nothing, so the change to raw input seen below must come from DataInput
    // itself.
    class Owner : public DataInputOwner {
    public:
        void setModel(std::shared_ptr<AddressVO>, bool) override {}
        void parseInput(bool) override {}
    } owner;
    QWidget parent;
    // A layout built with a parent installs itself there and is deleted with it, so no pointer is
    // kept.
    new QVBoxLayout(&parent);
    DataInput input(&owner);
    auto list = std::make_shared<InputRecordList>();
    // Two records make createInput show the grid; the check on raw mode below confirms this
    // starting point before anything is dropped.
    for (int i = 0; i < 2; ++i) {
        auto record = std::make_shared<AddressVO>();
        record->setRawInputText(QStringLiteral("Record %1").arg(i));
        list->records.append(record);
    }
    input.createInput(list, &parent);
    ASSERT_FALSE(input.isRawMode());
    auto* table = parent.findChild<QTableWidget*>(QStringLiteral("gridRecordTable"));
    ASSERT_NE(table, nullptr);
    table->resize(300, 200);
    dropText(table->viewport(), QStringLiteral("Anna Berg"));
    // The switch is polled for, not read straight after the drop, so it may also be completed by a
    // later turn of the event loop.
    EXPECT_TRUE(testsupport::waitUntil([&]() { return input.isRawMode(); }));
    auto* raw = parent.findChild<QPlainTextEdit*>();
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->toPlainText(), QStringLiteral("Anna Berg"));
}

TEST_F(InputSupportTest, DropWindowPlacement)
{
    const QRect screen(0, 0, 1920, 1080);
    const QSize size(80, 80);
    // The default place, ten pixels in from the bottom right: x = 1920 - 80 - 10 = 1830 and y =
    // 1080 - 80 - 10 = 990.
    const QPoint corner(1920 - 80 - 10, 1080 - 80 - 10);
    // Stored places have the form "x|y", with blanks around them allowed. Text that is not two
    // numbers gives the corner, as does an x of zero or below. A coordinate must also stay under
    // the corner's: 1830 for x or 990 for y falls back, while "1829|989" is kept.
    struct Case {
        QString stored;
        QPoint expected;
    } cases[] = {
        {"10|10", {10, 10}},   {" 10|10 ", {10, 10}}, {"0|5", corner},      {"-3|5", corner},
        {"a|b", corner},       {"5", corner},         {"1|2|3", corner},    {"", corner},
        {QString(), corner},   {"1830|10", corner},   {"10|990", corner},   {"1829|989", {1829, 989}},
    };
    // The last argument is the window's present place. No case expects (7, 7), so a placement that
    // simply left the window alone would fail them all.
    for (const Case& c : cases)
        EXPECT_EQ(DragBox::placement(c.stored, size, screen, QPoint(7, 7)), c.expected) << c.stored.toStdString();
    // A window wider than the screen is not moved at all.
    EXPECT_EQ(DragBox::placement(QString(), QSize(2000, 80), screen, QPoint(7, 7)), QPoint(7, 7));
}

TEST_F(InputSupportTest, DropWindowRemembersItsPlaceAndHandsOnDrops)
{
    RecordingDropReceiver receiver;
    DragBox box(&receiver);
    // Caught by hand because the message is compared too, not just the exception type.
    try {
        box.setMenu(nullptr);
        ADD_FAILURE() << "no menu must fail";
    } catch (const KvException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Assertion failed: Value of Menu is null."));
    }
    // Stored before open, which reads the place when it creates the window.
    m_store->setValue(QStringLiteral("dragbox.position"), QStringLiteral("10|10"));
    box.open();
    ASSERT_TRUE(box.isOpen());
    QWidget* first = box.getShell();
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Karvelo DragBox"));
    EXPECT_TRUE(first->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(first->pos(), QPoint(10, 10));

    // After the next open this pointer must not be used any more, which is why the later checks
    // ask for getShell again.
    first->move(40, 30);
    box.open(); // the first window's place is stored, a fresh window opens there
    EXPECT_EQ(m_store->getString(QStringLiteral("dragbox.position")), QStringLiteral("40|30"));
    EXPECT_EQ(box.getShell()->pos(), QPoint(40, 30));

    dropText(box.getShell(), QStringLiteral("Anna Berg"));
    EXPECT_EQ(receiver.texts, QStringList{"Anna Berg"});
    // True marks the text as dropped, the second argument of the receiver's setText.
    EXPECT_EQ(receiver.flags, QList<bool>{true});

    // Dragging the picture far past the top-left edge stops the window at the edge.
    auto* picture = box.getShell()->findChild<QLabel*>();
    ASSERT_NE(picture, nullptr);
    // The press fixes the anchor at (5, 5) inside the window; later positions are the pointer's
    // global position minus this anchor.
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(5, 5), box.getShell()->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &down);
    EXPECT_TRUE(box.isDragging());
    // Without a limit the window would land at (-505, -505). Both coordinates are raised to 0.
    QMouseEvent move(QEvent::MouseMove, QPointF(-500, -500), QPointF(-500, -500), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    EXPECT_EQ(box.getShell()->pos(), QPoint(0, 0));
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &up);
    EXPECT_FALSE(box.isDragging());
    EXPECT_FALSE(box.getAnchor().has_value());

    box.close();
    EXPECT_FALSE(box.isOpen());
    // Closing stores the place as well, so the position reached by dragging replaces the "40|30"
    // written by the second open.
    EXPECT_EQ(m_store->getString(QStringLiteral("dragbox.position")), QStringLiteral("0|0"));
}

namespace {
// Connects, sends `request` (when not null), and reads until the listener closes.
QByteArray exchange(quint16 port, const QByteArray& request, bool* closed = nullptr)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return "<no connection>";
    // A null request only connects and then waits for what the listener does by itself.
    if (!request.isNull()) {
        socket.write(request);
        socket.waitForBytesWritten(5000);
    }
    QByteArray answer;
    // Ends when the peer closes or when eight seconds pass without new data.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(8000))
        answer += socket.readAll();
    // Bytes that arrive together with the close are still buffered when the loop stops on the
    // changed state, so they are collected here.
    answer += socket.readAll();
    if (closed)
        *closed = socket.state() != QAbstractSocket::ConnectedState;
    return answer;
}
} // namespace

// Taken when the process starts, before any test of this binary has
// started or stopped the listener.
const bool g_listenerRunningAtStart = PostImporter::isRunning();

TEST_F(InputSupportTest, PostListenerAnswersAllButPostAndStopsAtOnce)
{
    EXPECT_TRUE(g_listenerRunningAtStart) << "running from the start";
    // Port 0 lets the system choose a free port. The return value is the port really bound, and 0
    // means that none was.
    const quint16 port = PostImporter::start(0);
    ASSERT_NE(port, 0);
    bool closed = false;
    EXPECT_EQ(exchange(port, "GET / HTTP/1.0\r\n\r\n", &closed), QByteArray("<h1>Karvelo</h1>POST only\n"));
    EXPECT_TRUE(closed);
    // A POST gets no answer text, so the closed flag is what shows that the listener finished with
    // it.
    EXPECT_EQ(exchange(port, "POST /x HTTP/1.0\r\n\r\nname=a", &closed), QByteArray());
    EXPECT_TRUE(closed);
    // The method is matched with its case, so lower-case "post" is answered like a GET.
    EXPECT_EQ(exchange(port, "post /x HTTP/1.0\r\n\r\n"), PostImporter::answer());
    // The bare word, with nothing after it, does not count as a POST request either.
    EXPECT_EQ(exchange(port, "POST"), PostImporter::answer());

    // Clients that connect and stay silent do not keep the next from its
    // answer: it comes while they are all still held open.
    {
        // Sockets can be neither copied nor moved, so the vector holds pointers. Leaving the block
        // closes them all.
        std::vector<std::unique_ptr<QTcpSocket>> silent;
        for (int i = 0; i < 20; ++i) {
            silent.push_back(std::make_unique<QTcpSocket>());
            silent.back()->connectToHost(QHostAddress::LocalHost, port);
            ASSERT_TRUE(silent.back()->waitForConnected(5000));
        }
        QElapsedTimer answered;
        answered.start();
        EXPECT_EQ(exchange(port, "GET /\r\n\r\n"), PostImporter::answer());
        // Served one after another, twenty silent clients could cost twenty read timeouts. Staying
        // below a single one shows that the new client did not wait for them.
        EXPECT_LT(answered.elapsed(), PostImporterServer::kReadTimeoutMs);
        // The silent ones are closed at their deadline all the same.
        for (const auto& socket : silent)
            EXPECT_TRUE(socket->state() != QAbstractSocket::ConnectedState
                        || socket->waitForDisconnected(PostImporterServer::kReadTimeoutMs + 5000));
    }

    // Nor does one that sends half a request and then resets the connection.
    {
        // A plain system socket is used because the test needs SO_LINGER to force the reset.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
        // Three letters of "POST" leave the listener unable to tell yet which kind of request this
        // is.
        ASSERT_EQ(::send(fd, "POS", 3, 0), 3);
        const linger reset{1, 0}; // closing with a zero linger time sends RST
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        ::close(fd);
    }
    // A new client still gets its answer, so the reset ended one connection and not the listener.
    EXPECT_EQ(exchange(port, "GET /\r\n\r\n"), PostImporter::answer());

    // Nothing listens beyond the loopback address.
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        // Only IPv4 addresses outside loopback are tried; on a machine that has none the loop
        // checks nothing.
        if (address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        QTcpSocket outside;
        outside.connectToHost(address, port);
        // Both a refusal and two seconds of silence pass.
        EXPECT_FALSE(outside.waitForConnected(2000)) << address.toString().toStdString();
    }

    QElapsedTimer timer;
    timer.start();
    PostImporter::stop();
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_FALSE(PostImporter::isRunning());
    QTcpSocket late;
    late.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_FALSE(late.waitForConnected(2000));

    // Each character keeps only its low byte: U+00FC becomes FC, and the euro sign U+20AC becomes
    // AC, losing its upper half.
    EXPECT_EQ(PostImporter::toBytes(QString::fromUtf8("a\xC3\xBC\xE2\x82\xAC")), QByteArray("a\xFC\xAC"));
    // The way back gives each byte the character of the same number, so FC is U+00FC again.
    EXPECT_EQ(PostImporter::toText(QByteArray("a\xFC", 2)), QString::fromUtf8("a\xC3\xBC"));
}

TEST_F(InputSupportTest, DropWindowStopsAtEveryScreenEdgeAndShowsAHandOverItsPicture)
{
    RecordingDropReceiver receiver;
    DragBox box(&receiver);
    QMenu menu;
    menu.addAction(QStringLiteral("Close"));
    box.setMenu(&menu);
    box.open();
    QWidget* shell = box.getShell();
    auto* picture = shell->findChild<QLabel*>();
    ASSERT_NE(picture, nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->virtualGeometry();
    // The largest position that keeps the whole window visible. For a screen of 1920 by 1080 and a
    // window of 80 by 80 that is (1840, 1000).
    const QPoint farEnd(screen.width() - shell->width(), screen.height() - shell->height());

    // The expected place is the pointer minus the anchor (5, 5), limited for each axis by itself:
    // (65, 45) gives (60, 40), and (100000, 25) gives the far right but an ordinary y of 20.
    struct Case {
        const char* name;
        QPoint pointer;
        QPoint expected;
    } cases[] = {
        {"past the right and bottom edges", QPoint(100000, 100000), farEnd},
        {"past the right edge only", QPoint(100000, 25), QPoint(farEnd.x(), 20)},
        {"past the bottom edge only", QPoint(35, 100000), QPoint(30, farEnd.y())},
        {"inside the screen", QPoint(65, 45), QPoint(60, 40)},
    };
    for (const Case& c : cases) {
        // The window has moved since the last case, so the global point is worked out afresh from
        // where it stands now.
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(5, 5), shell->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &down);
        QMouseEvent move(QEvent::MouseMove, QPointF(c.pointer), QPointF(c.pointer), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(picture, &move);
        EXPECT_EQ(shell->pos(), c.expected) << c.name;
        // Ends the drag, so the next press sets a new anchor and the stray move after the loop
        // finds no drag under way.
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(picture, &up);
    }
    // Without a press the pointer moves nothing.
    const QPoint resting = shell->pos();
    QMouseEvent stray(QEvent::MouseMove, QPointF(0, 0), QPointF(0, 0), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &stray);
    EXPECT_EQ(shell->pos(), resting);

    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), picture->mapToGlobal(QPointF(3, 3)));
    QApplication::sendEvent(picture, &enter);
    EXPECT_EQ(picture->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(picture, &leave);
    EXPECT_EQ(picture->cursor().shape(), Qt::ArrowCursor);

    // A right click opens the window's menu.
    QContextMenuEvent ask(QContextMenuEvent::Mouse, QPoint(3, 3), picture->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(picture, &ask);
    // Can be checked at once only because the handler opens the menu without waiting for a choice.
    EXPECT_TRUE(menu.isVisible());
    menu.close();
    box.close();
}

TEST_F(InputSupportTest, UiValueReadRunnableTakesAWidgetsValueForAWaitingThread)
{
    QLineEdit field(QStringLiteral("Anna Berg"));
    QString holder;
    bool ran = false;
    bool onGuiThread = false;
    // The captured locals stay valid because this function waits for the thread before it returns.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        UiValueReadRunnable<QString> read(holder, [&field, &onGuiThread]() {
            onGuiThread = GuiThread::isGuiThread();
            return field.text();
        });
        // Holds the worker until the GUI thread has run the read, which writes the value into
        // holder.
        ran = GuiThread::syncExec([&read]() { read.run(); });
    }));
    // The GUI thread has to go on handling events here. Waiting for the worker directly would
    // block both threads, each on the other.
    QEventLoop loop;
    // Connected before the start, so the signal cannot be missed even if the worker finishes
    // before exec.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    // The finished signal comes shortly before the thread has really ended, and a QThread must not
    // be deleted while it runs.
    worker->wait();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(onGuiThread) << "the widget is read where it lives";
    EXPECT_EQ(holder, QStringLiteral("Anna Berg"));
}

TEST_F(InputSupportTest, PostListenerOnAPortInUseGivesZeroAndTheRunningOneStays)
{
    const quint16 port = PostImporter::start(0);
    ASSERT_NE(port, 0);

    // A port another listener holds cannot be bound: 0, and the running listener stays.
    QTcpServer holder;
    // Takes a port of its own from the system and keeps it bound, so the next start has to fail.
    ASSERT_TRUE(holder.listen(QHostAddress::LocalHost, 0));
    EXPECT_EQ(PostImporter::start(holder.serverPort()), 0);
    // Asked on the earlier port, to show that the failed start did not take down the running
    // listener.
    EXPECT_EQ(exchange(port, "GET / HTTP/1.0\r\n\r\n"), PostImporter::answer());
    PostImporter::stop();
}
