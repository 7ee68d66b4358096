#pragma once

#include "viewutils/ListenerBase.h"
#include "viewutils/TextViewerShell.h"

// The buttons of the text viewer's window. Each keeps its viewer and
// forwards to it; the viewer owns them and goes with its window.

/// Copy To Clipboard: the whole text to the clipboard.
class ClipboardWriter : public ListenerBase {
public:
    explicit ClipboardWriter(TextViewerShell* viewer) : m_viewer(viewer) {}

protected:
    void handle(const SelectionEvent&) override { m_viewer->copyToClipboard(); }

private:
    TextViewerShell* m_viewer;
};

/// Save: the text into a file the user chooses, with the viewer's extension.
class SaveTextToFileListener : public ListenerBase {
public:
    explicit SaveTextToFileListener(TextViewerShell* viewer) : m_viewer(viewer) {}

protected:
    void handle(const SelectionEvent&) override { m_viewer->saveToFile(); }

private:
    TextViewerShell* m_viewer;
};

/// Close: the viewer's window closes.
class TextOutputCloseListener : public ListenerBase {
public:
    explicit TextOutputCloseListener(TextViewerShell* viewer) : m_viewer(viewer) {}

protected:
    void handle(const SelectionEvent&) override { m_viewer->close(); }

private:
    TextViewerShell* m_viewer;
};
