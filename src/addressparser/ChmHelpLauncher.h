#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

/// Opens a compiled help file with the program the desktop has for it. The
/// file goes to the desktop as a file URL; there is no help viewer command
/// of its own here.
class ChmHelpLauncher {
public:
    /// Both are required ("parentShell", "path").
    ChmHelpLauncher(QWidget* parentShell, const QString& path);
    /// A desktop that cannot open the file is logged only.
    void run();

private:
    QPointer<QWidget> m_parentShell;
    QString m_path;
};
