#pragma once

#include <QString>

class VCardExport;

/// Shows a card in the target's viewer window on the GUI thread, making a
/// new window when the target has none (or its window was closed).
class VCardViewerRunnable {
public:
    VCardViewerRunnable(const QString& text, VCardExport* target) : m_text(text), m_target(target) {}
    void run();

private:
    QString m_text;
    VCardExport* m_target;
};
