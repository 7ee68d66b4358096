#include "Plugin.h"

#include "HelpBrowser.h"
#include "addressparser/input/DataInputHelpListener.h"

#include "AddressParser.h"
#include "AppConstants.h"
#include "ExportWiring.h"
#include "LanguageSettings.h"
#include "MainShell.h"
#include "MainWindow.h"
#include "PluginHolder.h"
#include "ShellExportHost.h"
#include "addressparser/extractfields/ExtractFieldsStage.h"
#include "addressparser/export/vcard/VCardTempFile.h"
#include "addressparser/parser/ParserServiceProviders.h"
#include "platform/HttpClient.h"
#include "platform/Platform.h"
#include "platform/PlatformEnvironment.h"
#include "platform/SingleInstance.h"
#include "util/AppLogger.h"
#include "util/AssertUtil.h"
#include "util/ParserPreferenceDefaults.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"
#include "util/Messages.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/UiHelper.h"

#include <QLocale>
#include <QMessageBox>
#include <QTimer>

namespace {
AppLogger* log()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("Plugin"));
    return LOG;
}
} // namespace

Plugin::Plugin()
{
    PluginHolder::setDefault(this);
}

Plugin::~Plugin()
{
    // The window and the export go first, as they would after this body:
    // they may still ask the holder for the application. Then a destroyed
    // application must not stay reachable through it.
    m_mainWindow.reset();
    m_export.reset();
    PluginHolder::release(this);
}

QString Plugin::logDate(const QDateTime& when)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(when, QStringLiteral("ddd MMM dd HH:mm:ss t yyyy"));
}

bool Plugin::handOverToRunningInstance()
{
    if (!m_instance->askToShow(kInstanceAnswerMs))
        return false;
    log()->info(QStringLiteral("Karvex already runs in this session; its window was brought to the front"));
    return true;
}

int Plugin::run()
{
    m_instance = std::make_unique<SingleInstance>(
        SingleInstance::socketPath(PreferenceStoreFile::preferenceFilePath(AppConstants::EDITION_ID),
                                   Platform::environment()->runtimeDirectory()));
    if (handOverToRunningInstance())
        return 0;
    PreferenceStoreFile::load(false, AppConstants::EDITION_ID);
    const bool alone = PreferenceStoreFile::holdsFileLock();
    const bool another = PreferenceStoreFile::lockHeldElsewhere();
    // Started at the same moment as the other, it may have begun listening
    // only while this one waited for the lock.
    if (another && handOverToRunningInstance()) {
        PreferenceStoreFile::close();
        return 0;
    }
    if (alone) {
        // Cards of a run that was killed; only when no other instance runs.
        const int removed = VCardTempFile::removeStaleCards();
        if (removed > 0)
            log()->info(QStringLiteral("Removed cards left by an earlier run: ") + QString::number(removed));
        if (!m_instance->listen([this]() {
                if (m_mainWindow)
                    m_mainWindow->show();
            }))
            log()->warn(QStringLiteral("A second start cannot reach this one (") + m_instance->errorString()
                        + QStringLiteral("): ") + m_instance->path());
    }
    PreferenceStore* store = getPreferenceStore();
    LanguageSettings::applyDefaultLocale(*store);
    // Qt draws some buttons and dialogs itself; they follow the same language.
    const QLocale locale = LanguageSettings::getLocale(*store);
    if (!LanguageSettings::installToolkitTranslation(locale) && LanguageSettings::isGerman(locale))
        log()->warn(QStringLiteral("Qt's German texts were not found in ") + LanguageSettings::toolkitTranslationFolder() +
                    QStringLiteral(": its own buttons stay English (Debian package qt6-translations-l10n)"));
    ParserPreferenceDefaults::apply(*store);
    ParserServiceProviders::install();
    ExtractFieldsStage::install();
    // The help items of the input pages open their pages by the help rule.
    DataInputHelpListener::setOpener([](const QString& page) { HelpBrowser::openHelp(page); });
    HttpClient::setGlobalParameter(QString::fromLatin1(HttpClient::USER_AGENT), AppConstants::userAgent());
    log()->info(QStringLiteral("Starting ") + logDate(QDateTime::currentDateTime()));
    // The export's host is installed before the registry makes any target:
    // each target asks for its application as it is made.
    m_export = std::make_unique<ShellExportHost>(this);
    m_export->start();
    ExportWiring::install();
    m_mainWindow = std::make_unique<MainWindow>(this);
    m_export->setMainWindow(m_mainWindow.get());
    if (another) {
        // Another instance holds the settings and did not answer; this one
        // runs, but must not write its settings over the other's.
        log()->warn(QStringLiteral("Another Karvex holds the settings and does not answer; this run does not save its settings"));
        QTimer::singleShot(0, m_mainWindow.get(), []() {
            ListenerBase::guard([]() {
                auto* box = new QMessageBox(QMessageBox::Warning, AppConstants::APPLICATION_NAME,
                                            AddressParserMessages::getString(
                                                QStringLiteral("Plugin_Another_instance_does_not_answer")));
                box->setAttribute(Qt::WA_DeleteOnClose);
                box->setObjectName(QStringLiteral("anotherInstanceNotice"));
                box->show();
            });
        });
    }
    const int code = m_mainWindow->run();
    if (code != 0)
        return code; // no tray: none of the shut-down steps
    shutDown();
    return 0;
}

void Plugin::shutDown()
{
    savePreferenceStore();
    // The windows use the same registry through UiHelper, so it may exist
    // without this object having handed it out.
    UiHelper::disposeImageRegistry();
    log()->info(QStringLiteral("finished ") + logDate(QDateTime::currentDateTime()));
}

ImageRegistry& Plugin::getImageRegistry()
{
    // Made on first request, under the registry's own lock.
    return UiHelper::getImageRegistry();
}

void Plugin::refreshHotKeyState()
{
    if (m_mainWindow)
        m_mainWindow->refreshTrayState();
}

PreferenceStore* Plugin::getPreferenceStore()
{
    PreferenceStore* store = PreferenceStoreFile::getPreferenceStore();
    AssertUtil::isNotNull(store, QStringLiteral("PreferenceStore"));
    return store;
}

bool Plugin::savePreferenceStore()
{
    // The store's owner logs a failure with the stack trace and answers false.
    return PreferenceStoreFile::save();
}

void Plugin::refreshUserDefinedFields(bool flag)
{
    if (m_mainWindow)
        m_mainWindow->refreshUserDefinedFields(flag);
}

IMainWindow* Plugin::getWindow()
{
    return m_mainWindow.get();
}

ApplicationQuery* Plugin::getExportRegistry()
{
    return m_export ? m_export->getExportRegistry() : nullptr;
}

void Plugin::reloadAddressFormat()
{
    if (m_mainWindow && m_mainWindow->getView())
        m_mainWindow->getView()->reloadAddressFormat();
}
