#pragma once

#include "HotkeyPreferencePage.h"

#include <QCheckBox>
#include <QObject>

/// Keeps the hot-key combos' enabled state in step with the enable box.
class HotKeyPageSelectionListener : public QObject {
    Q_OBJECT
public:
    HotKeyPageSelectionListener(QCheckBox* box, HotkeyPreferencePage* page) : QObject(box), m_page(page)
    {
        connect(box, &QCheckBox::toggled, this, [this]() { m_page->updateComboState(); });
    }

private:
    HotkeyPreferencePage* m_page;
};
