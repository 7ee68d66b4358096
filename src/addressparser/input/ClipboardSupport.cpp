/*
 * Reads plain text from the system clipboard and hands it to a DataInputTarget. The menu action
 * and the key filter both end in pasteClipboardText, so they behave alike, while drops are passed
 * to TextDragDropSupport. Receivers are held as plain pointers and must outlive the controls and
 * actions wired to them.
 */
#include "ClipboardSupport.h"

#include "TextDragDropSupport.h"
#include "util/Messages.h"
#include "viewutils/UiHelper.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QWidget>

QString ClipboardSupport::readClipboardText()
{
    const QMimeData* data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // Returns an empty, non-null string, so a paste without text still reaches the receiver as
    // empty input.
    if (!data || !data->hasText())
        return QStringLiteral("");
    const QString text = data->text();
    return text.isNull() ? QStringLiteral("") : text;
}

void ClipboardSupport::pasteClipboardText(DataInputTarget* receiver)
{
    if (receiver)
        receiver->setCapturedText(readClipboardText());
}

void ClipboardSupport::addPasteKeyListener(QWidget* control, DataInputTarget* receiver)
{
    // The control is the filter's parent, so the filter is deleted with it.
    control->installEventFilter(new PasteKeyListener(receiver, control));
}

QAction* ClipboardSupport::createClipboardItem(QWidget* parent, DataInputTarget* receiver)
{
    auto* item = new QAction(QIcon(UiHelper::getImage(QStringLiteral("copy.gif"))),
                             ViewUtilsMessages::getString(QStringLiteral("Clipboard")), parent);
    item->setObjectName(QStringLiteral("clipboardItem"));
    // The connection's lambda shares ownership of the listener, keeping it alive as long as the
    // action.
    auto listener = std::make_shared<ClipboardToolItemListener>(receiver);
    QObject::connect(item, &QAction::triggered, item,
                     [listener, item]() { listener->widgetSelected(SelectionEvent{item}); });
    return item;
}

void ClipboardSupport::addTextDropTarget(QWidget* control, DataInputTarget* receiver)
{
    TextDragDropSupport::addDropForwarder(control, receiver);
}

void ClipboardToolItemListener::handle(const SelectionEvent&)
{
    ClipboardSupport::pasteClipboardText(m_receiver);
}

bool PasteKeyListener::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyRelease)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    // A held key sends repeated releases marked as auto-repeat; skipping them leaves one paste per
    // stroke. The keypad flag is masked out above so that it cannot spoil the exact Ctrl
    // comparison.
    if (key->key() != Qt::Key_V || mods != Qt::ControlModifier || key->isAutoRepeat())
        return false;
    ListenerBase::guard([this]() { ClipboardSupport::pasteClipboardText(m_receiver); });
    // The release is consumed, so the control does not handle it as well.
    return true;
}
