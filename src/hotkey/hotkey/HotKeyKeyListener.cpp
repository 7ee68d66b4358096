/*
 * Watches the key events of a combo and its line edit and turns Space and F1 to F12 into a
 * selection by name. The event filter asks keyNameOf for the item name and selectByName then moves
 * the combo; ModifierKeyListener uses that last step too.
 */
#include "HotKeyKeyListener.h"

#include "HotKeyManager.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

HotKeyKeyListener::HotKeyKeyListener(QComboBox* combo) : QObject(combo), m_combo(combo)
{
    combo->installEventFilter(this);
    if (combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
}

std::optional<int> HotKeyKeyListener::virtualKeyOf(int qtKey)
{
    // Qt numbers F1 to F12 consecutively, so the offset carries over: Key_F5 gives 112 + 4 = 116,
    // the code HotKeyManager files under "F5".
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey; // Qt uses the same character codes
    switch (qtKey) {
    case Qt::Key_Space: return 32;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    default: return std::nullopt;
    }
}

QString HotKeyKeyListener::keyNameOf(int qtKey)
{
    if (qtKey == Qt::Key_Space)
        return QStringLiteral("Space");
    // Within this range virtualKeyOf returns a value, so the optional can be dereferenced without
    // a check.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return HotKeyManager::getKeyName(*virtualKeyOf(qtKey));
    return QString();
}

bool HotKeyKeyListener::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const QString name = keyNameOf(static_cast<QKeyEvent*>(event)->key());
    if (name.isNull())
        return false;
    selectByName(m_combo, name);
    // Taken here: a plain combo would open its list on Space.
    return true;
}

void HotKeyKeyListener::selectByName(QComboBox* combo, const QString& name)
{
    const int index = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!combo->isEditable()) {
        if (index >= 0)
            combo->setCurrentIndex(index);
        return;
    }
    if (index < 0) {
        combo->setCurrentIndex(-1);
        combo->clearEditText();
        return;
    }
    // An editable combo can show typed text that differs from its current item, so both are
    // compared. Leaving here keeps the release that follows a press from selecting the text and
    // scrolling again.
    if (index == combo->currentIndex() && combo->currentText() == name)
        return;
    combo->setCurrentIndex(index);
    if (combo->lineEdit())
        combo->lineEdit()->selectAll();
    if (QAbstractItemView* view = combo->view())
        view->scrollTo(combo->model()->index(index, combo->modelColumn()));
}
