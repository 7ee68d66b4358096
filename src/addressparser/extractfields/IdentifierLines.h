#pragma once

#include <QStringList>

/// Labels typed one a line: lines (CR or LF) trimmed, empty ones dropped,
/// repeats removed, sorted by character code (upper case first).
namespace IdentifierLines {
QStringList parse(const QString& text);
}
