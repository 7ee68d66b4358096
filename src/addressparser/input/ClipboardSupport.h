#pragma once

#include "DataInputTarget.h"
#include "viewutils/ListenerBase.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QWidget;

/// The clipboard side of the input tables: a "Clipboard" item and Ctrl+V
/// both hand the clipboard's plain text to the table's receiver. Only the
/// plain-text flavour is read here; RTF and HTML belong to the main view's
/// own capture.
class ClipboardSupport {
public:
    /// The clipboard's plain text on the GUI thread; "" when it holds none.
    static QString readClipboardText();
    static void pasteClipboardText(DataInputTarget* receiver);
    /// Ctrl+V (released, no other modifier) on `control` pastes into `receiver`.
    static void addPasteKeyListener(QWidget* control, DataInputTarget* receiver);
    /// A "Clipboard" action with the copy picture, owned by `parent`.
    static QAction* createClipboardItem(QWidget* parent, DataInputTarget* receiver);
    /// Text dropped on `control` becomes the receiver's new input.
    static void addTextDropTarget(QWidget* control, DataInputTarget* receiver);
};

/// Selection handler of a "Clipboard" item.
class ClipboardToolItemListener : public ListenerBase {
public:
    explicit ClipboardToolItemListener(DataInputTarget* receiver) : m_receiver(receiver) {}

protected:
    void handle(const SelectionEvent&) override;

private:
    DataInputTarget* m_receiver;
};

/// Pastes on the release of V with exactly Ctrl held, so Ctrl+Shift+V and
/// Ctrl+Alt+V stay free for whatever else the table does with them.
class PasteKeyListener : public QObject {
public:
    PasteKeyListener(DataInputTarget* receiver, QObject* parent) : QObject(parent), m_receiver(receiver) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DataInputTarget* m_receiver;
};

/// Reads the clipboard text for another thread: run it through GuiThread::syncExec.
class ClipboardTextReader {
public:
    void run() { m_text = ClipboardSupport::readClipboardText(); }
    QString getText() const { return m_text; }

private:
    QString m_text;
};

/// Takes a value from the GUI thread for a caller that waits: the reader
/// runs on the GUI thread and its result lands in the holder.
template <typename Value>
class UiValueReadRunnable {
public:
    UiValueReadRunnable(Value& holder, std::function<Value()> reader) : m_holder(holder), m_reader(std::move(reader)) {}
    void run() { m_holder = m_reader(); }

private:
    Value& m_holder;
    std::function<Value()> m_reader;
};
