#include "AppLogger.h"

#include "ExceptionTextHelper.h"
#include "FileLock.h"
#include "KvException.h"
#include "PropertiesReader.h"
#include "RegularFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace {

constexpr int kUnset = -1;

// One named logger of the hierarchy. A logger without a level of its own
// takes the level of its nearest dotted ancestor, finally of the root.
struct LoggerNode {
    explicit LoggerNode(const QString& n) : name(n) {}
    QString name;
    std::atomic<int> level{kUnset};
};

int parseLevel(const QString& text, int fallback)
{
    const QString t = text.trimmed().toUpper();
    static const QHash<QString, int> names{
        {"ALL", 0},        {"FINEST", 300}, {"FINER", 400},    {"FINE", 500},
        {"CONFIG", 700},   {"INFO", 800},   {"WARNING", 900},  {"SEVERE", 1000},
        {"OFF", 0x7fffffff}};
    if (names.contains(t))
        return names.value(t);
    bool ok = false;
    const int v = t.toInt(&ok);
    return ok ? v : fallback;
}

QString levelName(int level, bool german)
{
    struct Name { int level; const char* en; const char* de; };
    static const Name table[] = {
        {1000, "SEVERE", "SCHWERWIEGEND"}, {900, "WARNING", "WARNUNG"},
        {800, "INFO", "INFORMATION"},      {700, "CONFIG", "KONFIGURATION"},
        {500, "FINE", "FEIN"},             {400, "FINER", "FEINER"},
        {300, "FINEST", "AM FEINSTEN"}};
    for (const Name& n : table)
        if (n.level == level)
            return QString::fromLatin1(german ? n.de : n.en);
    return QString::number(level);
}

// The medium date and time styles of the default locale.
QString entryTime(const QDateTime& now, bool german)
{
    if (german)
        return QLocale(QLocale::German).toString(now, QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(now, QStringLiteral("MMM d, yyyy h:mm:ss AP"));
}

// One entry in the simple two-line form.
QByteArray entryBytes(int level, const char* method, const QString& message)
{
    const bool german = QLocale().language() == QLocale::German;
    const QString sep = ExceptionTextHelper::lineSeparator();
    const QString entry = entryTime(QDateTime::currentDateTime(), german) + QStringLiteral(" AppLogger ")
        + QLatin1String(method) + sep + levelName(level, german) + QStringLiteral(": ") + message + sep;
    return entry.toUtf8();
}

class LogState {
public:
    LogState()
    {
        configure();
        root = node(QString(""));
        root->level = m_rootLevel;
    }

    LoggerNode* node(const QString& name)
    {
        std::lock_guard<std::mutex> lock(m_treeMutex);
        auto it = m_nodes.find(name);
        if (it != m_nodes.end())
            return it.value();
        auto* n = new LoggerNode(name); // lives until the process ends
        m_nodes.insert(name, n);
        return n;
    }

    int effectiveLevel(const LoggerNode* n)
    {
        const int own = n->level.load(std::memory_order_relaxed);
        if (own != kUnset)
            return own;
        std::lock_guard<std::mutex> lock(m_treeMutex);
        QString name = n->name;
        for (qsizetype dot = name.lastIndexOf(u'.'); dot > 0; dot = name.lastIndexOf(u'.')) {
            name.truncate(dot);
            const auto it = m_nodes.constFind(name);
            if (it != m_nodes.constEnd()) {
                const int l = it.value()->level.load(std::memory_order_relaxed);
                if (l != kUnset)
                    return l;
            }
        }
        const int r = root->level.load(std::memory_order_relaxed);
        return r == kUnset ? 800 : r;
    }

    AppLogger* cachedFacade(const QString& key) const
    {
        const auto it = facades.constFind(key);
        return it == facades.constEnd() ? nullptr : it.value();
    }

    void publish(int level, const QString& loggerName, const char* method, const QString& message)
    {
        try {
            Q_UNUSED(loggerName);
            const QByteArray bytes = entryBytes(level, method, message);
            std::lock_guard<std::mutex> lock(m_writeMutex);
            if (m_fileEnabled && level >= m_fileLevel && !m_closed)
                writeFile(bytes);
            if (m_consoleEnabled && level >= m_consoleLevel) {
                std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
                std::fflush(stderr);
            }
        } catch (...) {
            // Logging never reports failures to its callers.
        }
    }

    void setFilePath(const QString& path)
    {
        std::lock_guard<std::mutex> lock(m_writeMutex);
        closeFileLocked();
        m_filePath = path;
        m_fileEnabled = !path.isEmpty();
        m_openFailed = false;
    }

    void setFallbackFolder(const QString& folder)
    {
        std::lock_guard<std::mutex> lock(m_writeMutex);
        m_fallbackFolder = folder;
    }

    void setConsole(bool enabled)
    {
        std::lock_guard<std::mutex> lock(m_writeMutex);
        m_consoleEnabled = enabled;
    }

    void shutdown()
    {
        std::lock_guard<std::mutex> lock(m_writeMutex);
        closeFileLocked();
        m_closed = true;
    }

    LoggerNode* root = nullptr;
    std::mutex facadeMutex;
    QHash<QString, AppLogger*> facades;

private:
    // Reads the packaged configuration; any failure keeps the built-in defaults.
    void configure()
    {
        try {
            QFile resource(QStringLiteral(":/logging.properties"));
            if (!resource.open(QIODevice::ReadOnly))
                return;
            const QHash<QString, QString> p = PropertiesReader::load(resource.readAll());
            m_rootLevel = parseLevel(p.value(QStringLiteral("level")), m_rootLevel);
            const QString handlers = p.value(QStringLiteral("handlers"), QStringLiteral("file,console"));
            const QStringList list = handlers.split(u',', Qt::SkipEmptyParts);
            m_fileEnabled = false;
            m_consoleEnabled = false;
            for (const QString& h : list) {
                if (h.trimmed() == QLatin1String("file"))
                    m_fileEnabled = true;
                else if (h.trimmed() == QLatin1String("console"))
                    m_consoleEnabled = true;
            }
            const QString name = p.value(QStringLiteral("file.name"));
            if (!name.isEmpty())
                m_filePath = name;
            bool ok = false;
            const qint64 limit = p.value(QStringLiteral("file.limit")).toLongLong(&ok);
            if (ok && limit >= 0)
                m_limit = limit;
            if (p.contains(QStringLiteral("file.append")))
                m_append = p.value(QStringLiteral("file.append")).trimmed() == QLatin1String("true");
            m_fileLevel = parseLevel(p.value(QStringLiteral("file.level")), m_fileLevel);
            m_consoleLevel = parseLevel(p.value(QStringLiteral("console.level")), m_consoleLevel);
        } catch (...) {
        }
    }

    bool openFileLocked()
    {
        if (m_file)
            return true;
        if (m_openFailed)
            return false;
        // Set first: nothing below may come back here through a log entry.
        m_openFailed = true;
        const QString primary = QFileInfo(m_filePath).absoluteFilePath();
        QString reason;
        if (openAt(primary, &reason)) {
            m_openFailed = false;
            return true;
        }
        // A FIFO, a device or a folder under the log's name, or a folder
        // the user cannot write: said once, where a person starting the
        // program sees it, and the log goes to the settings folder instead.
        QString note = QStringLiteral("Karvex cannot write its log to ") + primary + QStringLiteral(" (") + reason
            + QLatin1Char(')');
        const QString fallback = m_fallbackFolder.isEmpty()
            ? QString()
            : QDir(m_fallbackFolder).absoluteFilePath(QFileInfo(primary).fileName());
        if (!fallback.isEmpty() && fallback != primary) {
            QString fallbackReason;
            if (!QFileInfo(m_fallbackFolder).isDir() && QDir().mkpath(m_fallbackFolder))
                QFile::setPermissions(m_fallbackFolder,
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            if (openAt(fallback, &fallbackReason)) {
                m_openFailed = false;
                note += QStringLiteral("; it logs to ") + m_openPath + QStringLiteral(" instead");
                writeNote(note);
                return true;
            }
            note += QStringLiteral(", nor to ") + fallback + QStringLiteral(" (") + fallbackReason + QLatin1Char(')');
        }
        writeNote(note + QStringLiteral("; this run keeps no log file"));
        return false;
    }

    // Opens the log under `base`, or under the first free name after it when
    // `base` is a link or another running instance holds it.
    bool openAt(const QString& base, QString* reason)
    {
        // A second running instance keeps its own file, as the lock file shows.
        // The log lies in the working directory, which may be anyone's
        // folder: a symbolic link planted under the log's name is never
        // followed, the next free name is taken instead and its first entry
        // says why.
        QStringList refusedLinks;
        for (int unique = 0; unique < 100; ++unique) {
            const QString path = unique == 0 ? base : base + QLatin1Char('.') + QString::number(unique);
            if (RegularFile::isSymbolicLink(path)) {
                refusedLinks.append(path);
                continue;
            }
            auto lock = std::make_unique<FileLock>(path + QStringLiteral(".lck"));
            if (!lock->tryLock()) {
                if (lock->isHeldElsewhere())
                    continue;
                *reason = QStringLiteral("its lock file: ") + lock->errorString();
                return false;
            }
            auto file = std::make_unique<QFile>();
            bool isLink = false;
            QString error;
            if (!RegularFile::openForAppending(*file, path, !m_append, &error, &isLink)) {
                if (isLink) {
                    refusedLinks.append(path);
                    continue;
                }
                *reason = error;
                return false;
            }
            m_size = file->size();
            m_file = std::move(file);
            m_openPath = path;
            m_lock = std::move(lock);
            static std::once_flag registered;
            std::call_once(registered, [] { std::atexit(&LogState::atExit); });
            if (!refusedLinks.isEmpty()) {
                const QByteArray note = entryBytes(
                    900, "warn",
                    QStringLiteral("The log file ") + refusedLinks.join(QStringLiteral(", "))
                        + (refusedLinks.size() == 1 ? QStringLiteral(" is a symbolic link and was not followed")
                                                    : QStringLiteral(" are symbolic links and were not followed"))
                        + QStringLiteral("; this run logs to ") + path);
                m_size += qMax<qint64>(0, m_file->write(note));
            }
            return true;
        }
        *reason = QStringLiteral("no free name beside it");
        return false;
    }

    // On stderr in any case, and into the log when one is open.
    void writeNote(const QString& note)
    {
        const QByteArray line = note.toLocal8Bit() + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        std::fflush(stderr);
        if (m_file) {
            const QByteArray entry = entryBytes(900, "warn", note);
            m_size += qMax<qint64>(0, m_file->write(entry));
        }
    }

    void writeFile(const QByteArray& bytes)
    {
        if (!openFileLocked())
            return;
        // One file only: rather than pass the limit, start it afresh.
        if (m_limit > 0 && m_size > 0 && m_size + bytes.size() > m_limit) {
            m_file->resize(0);
            m_file->seek(0);
            m_size = 0;
        }
        const qint64 written = m_file->write(bytes);
        if (written > 0)
            m_size += written;
        m_file->flush();
    }

    void closeFileLocked()
    {
        if (m_file)
            m_file->close();
        m_file.reset();
        if (m_lock)
            m_lock->unlock();
        m_lock.reset();
    }

    static void atExit();

    std::mutex m_treeMutex;
    QHash<QString, LoggerNode*> m_nodes;

    std::mutex m_writeMutex;
    int m_rootLevel = 800;
    QString m_filePath = QStringLiteral("file.log");
    bool m_fileEnabled = true;
    bool m_consoleEnabled = true;
    bool m_append = true;
    bool m_openFailed = false;
    bool m_closed = false;
    qint64 m_limit = 500000;
    qint64 m_size = 0;
    int m_fileLevel = 800;
    int m_consoleLevel = 800;
    QString m_fallbackFolder;
    QString m_openPath;
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<FileLock> m_lock;
};

LogState& state()
{
    static LogState* s = new LogState(); // never freed: loggers outlive every static
    return *s;
}

void LogState::atExit()
{
    state().shutdown();
}

QString textForm(const QString& message)
{
    return message.isNull() ? QStringLiteral("null") : message;
}

} // namespace

struct AppLogger::Impl {
    LoggerNode* node;
};

AppLogger::AppLogger(const QString& name) : d(new Impl{state().node(name)}) {}

static AppLogger* facadeFor(const QString& key, const QString& loggerName, AppLogger* (*make)(const QString&))
{
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.facadeMutex);
    if (AppLogger* hit = s.cachedFacade(key))
        return hit;
    AppLogger* facade = make(loggerName);
    s.facades.insert(key, facade);
    return facade;
}

AppLogger* AppLogger::getLogger(const QString& className)
{
    return facadeFor(QStringLiteral("class:") + className, QStringLiteral("class ") + className,
                     [](const QString& n) { return new AppLogger(n); });
}

AppLogger* AppLogger::getLoggerByName(const QString& name)
{
    const QString n = name.isNull() ? QString("") : name;
    return facadeFor(QStringLiteral("name:") + n, n, [](const QString& x) { return new AppLogger(x); });
}

AppLogger* AppLogger::getRootLogger()
{
    static AppLogger* root = [] {
        state();
        return new AppLogger(QString(""));
    }();
    return root;
}

static bool enabled(const LoggerNode* node, int level)
{
    const int threshold = state().effectiveLevel(node);
    return level >= threshold && threshold != 0x7fffffff;
}

bool AppLogger::isWarnEnabled() const { return enabled(d->node, 900); }
bool AppLogger::isInfoEnabled() const { return enabled(d->node, 800); }
bool AppLogger::isFineEnabled() const { return enabled(d->node, 500); }

void AppLogger::warn(const QString& message)
{
    if (enabled(d->node, 900))
        state().publish(900, d->node->name, "warn", textForm(message));
}

void AppLogger::info(const QString& message)
{
    if (enabled(d->node, 800))
        state().publish(800, d->node->name, "info", textForm(message));
}

void AppLogger::fine(const QString& message)
{
    if (enabled(d->node, 500))
        state().publish(500, d->node->name, "fine", textForm(message));
}

void AppLogger::error(const QString& message)
{
    if (enabled(d->node, 1000))
        state().publish(1000, d->node->name, "error", textForm(message));
}

void AppLogger::errorWithCause(const QString& message, const KvException* cause)
{
    if (!enabled(d->node, 1000))
        return;
    try {
        state().publish(1000, d->node->name, "errorWithCause",
                        textForm(message) + QStringLiteral("\n") + ExceptionTextHelper::fullStackTrace(cause));
    } catch (...) {
    }
}

void AppLogger::errorWithCause(const QString& message, const std::exception& cause)
{
    try {
        const std::shared_ptr<const KvException> copy = KvException::fromStd(cause);
        errorWithCause(message, copy.get());
    } catch (...) {
    }
}

void AppLogger::setErrorLevel()
{
    d->node->level = static_cast<int>(Level::Severe);
}

void AppLogger::setLevel(Level level)
{
    d->node->level = static_cast<int>(level);
}

QString AppLogger::name() const
{
    return d->node->name;
}

void AppLogger::setLogFilePath(const QString& path)
{
    state().setFilePath(path);
}

void AppLogger::setFallbackLogFolder(const QString& folder)
{
    state().setFallbackFolder(folder);
}

void AppLogger::setConsoleEnabled(bool enabled)
{
    state().setConsole(enabled);
}
