/*
 * Looks for outlook.exe in two ways: through the registry reader, or from the bytes of a registry
 * export. Both take an install root, append the program name and accept the result only if that
 * file exists. A null text means nothing was found.
 */
#include "OutlookLocator.h"

#include "platform/Platform.h"
#include "platform/RegistryReader.h"

#include <QFileInfo>
#include <QStringConverter>
#include <QStringDecoder>

QString OutlookLocator::installRootFromExport(const QByteArray& exportBytes)
{
    QStringDecoder decoder(QStringConverter::Utf16);
    const QString text = decoder.decode(exportBytes);
    if (text.isEmpty())
        return QString();
    // Lines are split at the line feed only, so each keeps its carriage return; the cut further
    // down counts on it.
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString header = lines[i].toLower();
        if (!header.contains(QLatin1String("installroot")) || !header.contains(QLatin1String("outlook")))
            continue;
        // A header on the last line ends the search, whereas an unusable line after a header lets
        // it go on to later ones.
        if (i + 1 >= lines.size())
            return QString();
        const QString& next = lines[i + 1];
        const qsizetype p = next.toLower().indexOf(QLatin1String("path"));
        const qsizetype e = next.indexOf(QLatin1Char('='));
        // For "Path"="C:\\Office\\" the equals sign is at 6, so the value starts at 8, behind the
        // opening quote. The length test asks for more than e + 6 characters, which leaves at
        // least three for the value and keeps the cut within the line.
        if (p < 0 || e < 0 || p >= e || e + 6 >= next.size())
            continue;
        // Drops '="' in front and '"' with the carriage return at the end.
        QString value = next.mid(e + 2, next.size() - 2 - (e + 2));
        if (value.isEmpty())
            continue;
        value.replace(QLatin1String("\\\\"), QLatin1String("\\"));
        return value;
    }
    return QString();
}

QString OutlookLocator::outlookPathFromExport(const QByteArray& exportBytes)
{
    const QString root = installRootFromExport(exportBytes);
    if (root.isNull())
        return QString();
    // No separator is added, so the root has to end in a backslash.
    const QString path = root + QStringLiteral("outlook.exe");
    return QFileInfo::exists(path) ? path : QString();
}

QString OutlookLocator::findOutlookPath()
{
    try {
        const std::shared_ptr<RegistryReader> registry = Platform::registryReader();
        const QString office = QStringLiteral("SOFTWARE\\Microsoft\\Office");
        const std::optional<QStringList> versions = registry->listSubkeys(RegistryReader::HKEY_LOCAL_MACHINE, office);
        if (!versions)
            return QString();
        // Subkeys are tried in the order the reader lists them, and the first whose program file
        // exists wins. One without a path, or with a path to a missing file, is passed over.
        for (const QString& version : *versions) {
            const QString root = registry->readValue(RegistryReader::HKEY_LOCAL_MACHINE,
                                                     office + QLatin1Char('\\') + version
                                                         + QStringLiteral("\\Outlook\\InstallRoot"),
                                                     QStringLiteral("Path"));
            if (root.isEmpty())
                continue;
            const QString path = root + QStringLiteral("outlook.exe");
            if (QFileInfo::exists(path))
                return path;
        }
    } catch (...) {
        // The search never fails: the settings page keeps its field as it is.
    }
    return QString();
}
