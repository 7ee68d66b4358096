#pragma once

#include <QString>
#include <optional>

/// Opens a file that lies under the working directory with the viewer
/// command: fileName is appended to "<working directory>/." directly, so it
/// starts with a separator ("/help.pdf").
class ExternalFileOpener {
public:
    static QString viewerCommand();
    /// Process id of the launched viewer; empty if launching failed.
    static std::optional<qint64> open(const QString& fileName);
};
