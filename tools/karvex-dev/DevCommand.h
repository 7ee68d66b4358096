#pragma once

#include <QStringList>
#include <QTextStream>
#include <vector>

/// One subcommand of karvex-dev. Each lives in its own source file and
/// registers itself with KARVEX_DEV_COMMAND; the tool links only the core
/// libraries (no widgets).
struct DevCommand {
    const char* name;
    const char* usage;
    /// args excludes the command name. Returns the process exit code.
    int (*run)(const QStringList& args, QTextStream& out, QTextStream& err);
};

class DevCommandRegistry {
public:
    static bool add(const DevCommand& command);
    static const std::vector<DevCommand>& all();
};

#define KARVEX_DEV_COMMAND(id, name, usage, fn) \
    static const bool karvex_dev_registered_##id = DevCommandRegistry::add(DevCommand{name, usage, fn});
