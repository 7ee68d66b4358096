/*
 * Watches a combo and its line edit and, when Ctrl is pressed or released, selects the item that
 * HotKeyManager's table names for code 2. The selecting is left to
 * HotKeyKeyListener::selectByName, so both combos treat a missing item alike.
 */
#include "ModifierKeyListener.h"

#include "HotKeyKeyListener.h"
#include "HotKeyManager.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
constexpr int kControlModifierCode = 2;
}

ModifierKeyListener::ModifierKeyListener(QComboBox* combo) : QObject(combo), m_combo(combo)
{
    combo->installEventFilter(this);
    if (combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
}

bool ModifierKeyListener::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Control)
        return false;
    HotKeyKeyListener::selectByName(m_combo, HotKeyManager::getModifierName(kControlModifierCode));
    return true;
}
