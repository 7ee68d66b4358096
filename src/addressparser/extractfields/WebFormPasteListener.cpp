/*
 * Filters the key events of the widget it is installed on, handing pastes and separator guesses to
 * the page and button updates to its wizard.
 */
#include "WebFormPasteListener.h"

#include "ExtractFieldsAutoInputPage.h"
#include "ExtractFieldsInputWizard.h"
#include "viewutils/ListenerBase.h"

#include <QKeyEvent>

bool WebFormPasteListener::eventFilter(QObject* watched, QEvent* event)
{
    // Qt offers a key as ShortcutOverride first; accepting it there makes Ctrl+V arrive as a
    // KeyPress instead of triggering a shortcut. Only the KeyPress pastes, so one stroke pastes
    // once.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrlV = key->key() == Qt::Key_V &&
                           (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
        if (ctrlV) {
            if (event->type() == QEvent::KeyPress)
                ListenerBase::guard([this] { m_page->pasteFromClipboard(); });
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
            ListenerBase::guard([this] { m_page->guessSeparatorFromText(); });
    } else if (event->type() == QEvent::KeyRelease) {
        ListenerBase::guard([this] { m_page->getWizard()->updateButtons(); });
    }
    return QObject::eventFilter(watched, event);
}
