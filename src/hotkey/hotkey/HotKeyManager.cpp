#include "HotKeyManager.h"

#include "util/AppLogger.h"

#include <QHash>

const QString HotKeyManager::kModifierControl = QStringLiteral("STRG");
const QString HotKeyManager::kModifierWin = QStringLiteral("WIN");

namespace {

AppLogger* logger()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("HotKeyManager"));
    return LOG;
}

/// One name table, held both ways round.
struct NameTable {
    QHash<QString, int> codeByName;
    QHash<int, QString> nameByCode;
    QList<int> codes;
    QStringList names;

    void add(int code, const QString& name)
    {
        codeByName.insert(name, code);
        nameByCode.insert(code, name);
        codes.append(code);
        names.append(name);
    }
};

struct Tables {
    NameTable modifiers;
    NameTable keys;

    Tables()
    {
        modifiers.add(2, QStringLiteral("STRG"));
        modifiers.add(8, QStringLiteral("WIN"));

        for (int i = 1; i <= 12; ++i)
            keys.add(111 + i, QStringLiteral("F%1").arg(i));
        keys.add(32, QStringLiteral("Space"));
        keys.add(27, QStringLiteral("Escape"));
        keys.add(9, QStringLiteral("Tab"));
        keys.add(13, QStringLiteral("Return"));
        for (char c = '0'; c <= '9'; ++c)
            keys.add(c, QString(QLatin1Char(c)));
        for (char c = 'A'; c <= 'Z'; ++c)
            keys.add(c, QString(QLatin1Char(c)));
        logger();
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

QString printable(const QString& s)
{
    return s.isNull() ? QStringLiteral("null") : s;
}

std::optional<int> lookup(const NameTable& table, const QString& name)
{
    if (name.isNull())
        return std::nullopt;
    auto it = table.codeByName.constFind(name);
    if (it == table.codeByName.constEnd())
        return std::nullopt;
    return it.value();
}

} // namespace

QString HotKeyManager::getModifierName(int code)
{
    return tables().modifiers.nameByCode.value(code);
}

QString HotKeyManager::getKeyName(int code)
{
    return tables().keys.nameByCode.value(code);
}

std::optional<int> HotKeyManager::getModifierCode(const QString& name)
{
    return lookup(tables().modifiers, name);
}

std::optional<int> HotKeyManager::getKeyCode(const QString& name)
{
    return lookup(tables().keys, name);
}

QList<int> HotKeyManager::getKeyCodes()
{
    return tables().keys.codes;
}

QStringList HotKeyManager::getKeyNames()
{
    return tables().keys.names;
}

QStringList HotKeyManager::getModifierNames()
{
    return tables().modifiers.names;
}

qint64 HotKeyManager::hotKeyId(int virtualKeyCode, int modifierCode)
{
    return (qint64(virtualKeyCode) << 16) | qint64(modifierCode);
}

std::optional<qint64> HotKeyManager::hotKeyId(const HotKeyApplication& entry)
{
    const auto modifier = getModifierCode(entry.getModifier());
    const auto key = getKeyCode(entry.getKey());
    if (!modifier || !key)
        return std::nullopt;
    return hotKeyId(*key, *modifier);
}

QList<HotKeyApplication> HotKeyManager::selectRegistrable(const QList<HotKeyApplication>& entries)
{
    QList<HotKeyApplication> kept;
    for (const HotKeyApplication& entry : entries) {
        if (!entry.isEnabled())
            continue;
        if (!getModifierCode(entry.getModifier())) {
            logger()->error(QStringLiteral("Unknown modifier=") + printable(entry.getModifier()) +
                            QStringLiteral(" for application=") + printable(entry.getApplication()));
            continue;
        }
        if (!getKeyCode(entry.getKey())) {
            logger()->error(QStringLiteral("Unknown virtualKey=") + printable(entry.getKey()) +
                            QStringLiteral(" for application=") + printable(entry.getApplication()));
            continue;
        }
        kept.append(entry);
    }
    return kept;
}
