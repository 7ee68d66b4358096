#include "DevCommand.h"

#include "CipherPreferenceStore.h"
#include "FileLock.h"
#include "PreferenceStoreFile.h"

#include <QDir>
#include <QFileInfo>

// prefs dump [FILE] | prefs get KEY [FILE] | prefs set KEY VALUE [FILE]
// FILE defaults to the per-user preference file; it stays enciphered. Only a
// regular file is read; set refuses while the program runs.
static int runPrefs(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const QString sub = args.value(0);
    const qsizetype fixed = sub == QLatin1String("dump") ? 1 : sub == QLatin1String("get") ? 2
                          : sub == QLatin1String("set") ? 3 : -1;
    if (fixed < 0 || args.size() < fixed || args.size() > fixed + 1) {
        err << "usage: prefs dump [FILE] | prefs get KEY [FILE] | prefs set KEY VALUE [FILE]\n";
        return 2;
    }
    const QString file = args.size() > fixed ? args[fixed] : PreferenceStoreFile::preferenceFilePath(QStringLiteral("KVO_SL_FREE"));
    const bool writes = sub == QLatin1String("set");
    // Refused before anything is touched: the program's loader would drop the entry.
    if (writes) {
        const QString refusal = PreferenceStore::keyRefusal(args[1]);
        if (!refusal.isNull()) {
            err << "cannot set: " << refusal << "\n";
            return 1;
        }
    }
    const QString dir = QFileInfo(file).absolutePath();
    if (writes && !QFileInfo(dir).isDir()) {
        if (!QDir().mkpath(dir)) {
            err << "cannot create " << dir << "\n";
            return 1;
        }
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // A running program writes its whole store over the file at exit, which
    // would undo the change: it holds the file's lock from start to end.
    // This tool holds it only from reading to writing.
    FileLock fileLock(PreferenceStoreFile::lockFilePath(file));
    if (writes && !fileLock.tryLock(500)) {
        if (fileLock.isHeldElsewhere()) {
            const qint64 pid = FileLock::holderProcessId(fileLock.fileName());
            err << "Karvex is running" << (pid > 0 ? " (process " + QString::number(pid) + ")" : QString())
                << " and writes its settings to " << file
                << " when it ends, which would undo this change. Quit Karvex and set the value again.\n";
        } else {
            err << "cannot lock " << fileLock.fileName() << " (" << fileLock.errorString() << ")\n";
        }
        return 1;
    }
    CipherPreferenceStore store(file, false);
    if (QFileInfo::exists(file)) {
        try {
            store.load();
        } catch (const std::exception& e) {
            // Never overwrite a file that could not be read.
            err << "cannot read " << file << ": " << e.what() << "\n";
            return 1;
        }
    }
    if (sub == QLatin1String("dump")) {
        QStringList names = store.preferenceNames();
        names.sort();
        for (const QString& k : names)
            out << k << "=" << store.getString(k) << "\n";
        return 0;
    }
    if (sub == QLatin1String("get")) {
        if (!store.preferenceNames().contains(args[1])) {
            err << "no value for " << args[1] << "\n";
            return 1;
        }
        out << store.getString(args[1]) << "\n";
        return 0;
    }
    store.setValue(args[1], args[2]);
    try {
        store.save();
    } catch (const std::exception& e) {
        err << "cannot write " << file << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

KARVEX_DEV_COMMAND(prefs, "prefs", "dump [FILE] | get KEY [FILE] | set KEY VALUE [FILE]", runPrefs)
