#include "DevCommand.h"

#include "util/ProcessExit.h"

#include <QCoreApplication>
#include <cstdio>

bool DevCommandRegistry::add(const DevCommand& command)
{
    const_cast<std::vector<DevCommand>&>(all()).push_back(command);
    return true;
}

const std::vector<DevCommand>& DevCommandRegistry::all()
{
    static std::vector<DevCommand> commands;
    return commands;
}

static void usage(QTextStream& err)
{
    err << "usage: karvex-dev COMMAND [ARGS]\ncommands:\n";
    for (const DevCommand& c : DevCommandRegistry::all())
        err << "  " << c.name << " " << c.usage << "\n";
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first() == "--help" || args.first() == "-h") {
        usage(err);
        return args.isEmpty() ? 2 : 0;
    }
    const QString name = args.takeFirst();
    for (const DevCommand& c : DevCommandRegistry::all()) {
        if (name == QLatin1String(c.name)) {
            int rc = 1;
            try {
                rc = c.run(args, out, err);
            } catch (const std::exception& e) {
                err << "error: " << e.what() << "\n";
                rc = 1;
            }
            out.flush();
            err.flush();
            // A step abandoned at its limit may still run on its worker.
            ProcessExit::now(rc);
        }
    }
    err << "unknown command: " << name << "\n";
    usage(err);
    return 2;
}
