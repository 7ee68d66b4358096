#pragma once

#include "viewutils/DebugShell.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/TextViewerShell.h"

/// The debug window's Copy button: the whole text to the clipboard, then selected.
class DebugShellClipboardWriter : public ListenerBase {
public:
    explicit DebugShellClipboardWriter(DebugShell* shell) : m_shell(shell) {}

protected:
    void handle(const SelectionEvent&) override { TextViewerShell::copyWidgetText(m_shell->getTextWidget()); }

private:
    DebugShell* m_shell;
};
