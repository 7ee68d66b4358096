#include "VCardExport.h"

#include "ProgramStartErrorReporter.h"
#include "VCardBuilder.h"
#include "VCardTempFile.h"
#include "VCardViewerRunnable.h"
#include "addressparser/model/AddressVO.h"
#include "platform/Platform.h"
#include "platform/ProcessLauncher.h"
#include "util/AppLogger.h"
#include "util/JavaString.h"
#include "util/PreferenceStore.h"
#include "viewutils/ActiveShellQuery.h"
#include "viewutils/GuiThread.h"

#include <QProcess>
#include <QRegularExpression>

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("VCardExport"));
    return LOG;
}

QString quoted(const QString& argument)
{
    return argument.contains(QLatin1Char(' ')) || argument.isEmpty() ? QLatin1Char('"') + argument + QLatin1Char('"')
                                                                      : argument;
}
} // namespace

void VCardExport::setViewer(TextViewerShell* viewer)
{
    m_viewer = viewer;
}

TextViewerShell* VCardExport::getViewer() const
{
    return m_viewer.data();
}

QStringList VCardExport::programCommand(const PreferenceStore& store)
{
    const QString name = JavaString::trim(store.getString(QStringLiteral("vcard.call_program.name")));
    if (!name.isEmpty())
        return QStringList{name} + QProcess::splitCommand(store.getString(QStringLiteral("vcard.call_program.parameter")));
    return QProcess::splitCommand(store.getString(QStringLiteral("vcard.call_program.command")));
}

void VCardExport::runExport(ProgressMonitor&)
{
    const QString card = VCardBuilder(getContact()).buildVCardText();
    PreferenceStore* store = getPreferenceStore();
    if (!store->getBoolean(QStringLiteral("vcard.call_program.enabled"))) {
        VCardViewerRunnable viewer(card, this);
        GuiThread::syncExec([&viewer]() { viewer.run(); });
        return;
    }

    QString commandLine;
    try {
        const QStringList command = programCommand(*store);
        if (command.isEmpty())
            throw IOException(QStringLiteral("No program is set to receive the card"));
        const QString path = VCardTempFile::write(card.toUtf8());
        QStringList shown;
        for (const QString& part : command)
            shown.append(quoted(part));
        shown.append(QLatin1Char('"') + path + QLatin1Char('"'));
        commandLine = shown.join(QLatin1Char(' '));
        // The program and every argument go over as they are: no shell sees the path.
        Platform::processLauncher()->startDetached(command.first(), command.mid(1) + QStringList{path});
        log()->info(QStringLiteral("Started vCard program ") + command.first());
    } catch (const std::exception& e) {
        const std::shared_ptr<const KvException> cause = KvException::fromStd(e);
        log()->errorWithCause(QStringLiteral("Cannot start the vCard program"), e);
        throw ProgramStartErrorReporter::failure(commandLine, cause);
    }
}

QString VCardExport::cardFileName(const AddressVO& contact)
{
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    const auto clean = [](QString value) {
        value.remove(unsafe);
        value = JavaString::trim(value);
        while (value.startsWith(QLatin1Char('.')))
            value.remove(0, 1);
        return JavaString::trim(value);
    };
    const QString last = clean(contact.getField(QStringLiteral("AddressVO_Last_Name")));
    const QString first = clean(contact.getField(QStringLiteral("AddressVO_First_Name")));
    QString name;
    if (!last.isEmpty())
        name = first.isEmpty() ? last : last + QStringLiteral(", ") + first;
    else if (!first.isEmpty())
        name = first;
    else
        name = clean(contact.getField(QStringLiteral("AddressVO_Company")));
    if (name.isEmpty())
        name = QStringLiteral("contact");
    return name.left(120) + QStringLiteral(".vcf");
}

void VCardViewerRunnable::run()
{
    TextViewerShell* viewer = m_target->getViewer();
    if (viewer == nullptr || viewer->isDisposed()) {
        viewer = new TextViewerShell(ActiveShellQuery::activeShell());
        m_target->setViewer(viewer);
        viewer->setTitle(QStringLiteral("VCard"));
    }
    viewer->setFileExtension(QStringLiteral(".vcf"));
    // A saved card is a card like the one handed to a program: CR LF line ends.
    TextViewerShell::SaveOptions save;
    if (std::shared_ptr<AddressVO> contact = m_target->getContactRef())
        save.suggestedName = VCardExport::cardFileName(*contact);
    save.lineEnd = QStringLiteral("\r\n");
    save.reportPlace = true;
    viewer->setSaveOptions(save);
    viewer->setText(m_text);
    if (viewer->isDisposed())
        viewer->open();
    else
        viewer->activate();
}
