#include "HotKeyComboSupport.h"

#include "HotKeyKeyListener.h"
#include "HotKeyManager.h"
#include "ModifierKeyListener.h"
#include "util/KvException.h"

#include <QComboBox>

namespace {
QComboBox* comboOrThrow(QWidget* control)
{
    auto* combo = qobject_cast<QComboBox*>(control);
    if (!combo)
        throw IllegalArgumentException(QStringLiteral("only Combo or CCombo allowed"));
    return combo;
}

QComboBox* readOnlyCombo(QWidget* parent, const QStringList& items)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    combo->addItems(items);
    return combo;
}
} // namespace

QStringList HotKeyComboSupport::getModifierNames()
{
    return HotKeyManager::getModifierNames();
}

QStringList HotKeyComboSupport::getKeyNames()
{
    return HotKeyManager::getKeyNames();
}

void HotKeyComboSupport::attachModifierListener(QWidget* control)
{
    new ModifierKeyListener(comboOrThrow(control));
}

void HotKeyComboSupport::attachKeyListener(QWidget* control)
{
    new HotKeyKeyListener(comboOrThrow(control));
}

QComboBox* HotKeyComboSupport::createModifierCombo(QWidget* parent)
{
    QComboBox* combo = readOnlyCombo(parent, getModifierNames());
    attachModifierListener(combo);
    return combo;
}

QComboBox* HotKeyComboSupport::createKeyCombo(QWidget* parent)
{
    QComboBox* combo = readOnlyCombo(parent, getKeyNames());
    combo->setMaxVisibleItems(10);
    attachKeyListener(combo);
    return combo;
}
