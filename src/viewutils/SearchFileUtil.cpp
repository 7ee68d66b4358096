#include "viewutils/SearchFileUtil.h"

#include "util/JavaString.h"
#include "util/Messages.h"
#include "util/ProgressMonitor.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ProgressRunner.h"
#include "viewutils/SearchFileProgress.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

QString text(const char* key, const QStringList& arguments)
{
    return MessageFormat::format(ViewUtilsMessages::getString(QLatin1String(key)), arguments);
}

// A plain one-list choice; the first line starts selected. Null on cancel.
QString choosePath(QWidget* parent, const QStringList& paths)
{
    QDialog dialog(parent);
    const QString title = ViewUtilsMessages::getString(QStringLiteral("SelectItemDialog_SelectionDialog"));
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    list->addItems(paths);
    list->setCurrentRow(0);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    const int answer =
        DialogAnswerSeam::exec(dialog, DialogRequest{QStringLiteral("selectItem"), title, paths.join(QLatin1Char('\n')), QString()});
    if (answer != QDialog::Accepted && answer != QMessageBox::Ok)
        return QString();
    const int row = list->currentRow();
    return row >= 0 ? paths.at(row) : QString();
}

SearchFileUtil::PathChooser& pathChooser()
{
    static SearchFileUtil::PathChooser chooser;
    return chooser;
}

} // namespace

void SearchFileProgress::run(ProgressMonitor& monitor)
{
    monitor.beginTask(text("SearchFileUtil_Searching_for_0", {m_fileName}), ProgressMonitor::UNKNOWN);
    SearchFileUtil::searchFiles(m_folder, m_fileName, m_results, m_skip, monitor);
    monitor.done();
}

QString SearchFileUtil::chooseAndSearch(QWidget* parent, const QString& fileName, const QStringList& skip)
{
    const QString folder = DialogAnswerSeam::choosePath(
        DialogRequest{QStringLiteral("directory"), QString(), QString(), QString()},
        [parent]() { return QFileDialog::getExistingDirectory(parent); });
    if (folder.isEmpty())
        return QString();

    QStringList results;
    SearchFileProgress search(fileName, folder, skip, results);
    // A cancelled search still offers what it found so far.
    ProgressRunner::run(parent, QString(), QString(), true, [&search](ProgressMonitor& monitor) { search.run(monitor); });

    if (results.isEmpty()) {
        const QString message = text("SearchFileUtil_0_not_found_in_1", {fileName, folder});
        QMessageBox box(QMessageBox::Information, QStringLiteral(""), message, QMessageBox::Ok, parent);
        DialogAnswerSeam::exec(box, DialogRequest{QStringLiteral("info"), QStringLiteral(""), message, QString()});
        return QString();
    }
    QStringList paths;
    for (const QString& found : results) {
        const QString absolute = QFileInfo(found).absoluteFilePath();
        if (!paths.contains(absolute) && !skip.contains(absolute))
            paths.append(absolute);
    }
    if (paths.isEmpty())
        return QString();
    if (const PathChooser& chooser = pathChooser())
        return chooser(parent, paths);
    return choosePath(parent, paths);
}

void SearchFileUtil::setPathChooser(PathChooser chooser)
{
    pathChooser() = std::move(chooser);
}

void SearchFileUtil::searchFiles(const QString& folder, const QString& fileName, QStringList& results,
                                 const QStringList& skip, ProgressMonitor& monitor)
{
    if (monitor.isCanceled())
        return;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    QStringList folders;
    for (const QFileInfo& entry : entries) {
        if (monitor.isCanceled())
            return;
        const QString path = entry.absoluteFilePath();
        if (skip.contains(path))
            continue;
        monitor.subTask(text("SearchFileUtil_Found_0_search_1", {QString::number(results.size()), path}));
        if (entry.isDir()) {
            // A link to a folder may lead back up the tree.
            if (!entry.isSymLink())
                folders.append(path);
        } else if (entry.fileName().compare(fileName, Qt::CaseInsensitive) == 0) {
            results.append(path);
        }
    }
    for (const QString& sub : folders) {
        if (monitor.isCanceled())
            return;
        searchFiles(sub, fileName, results, skip, monitor);
    }
}
