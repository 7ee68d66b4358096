#include "ChangeLogBoundsListener.h"
#include "ChangeLogDialog.h"

#include "FeedbackWidgets.h"

#include "util/AppLogger.h"
#include "util/JavaString.h"
#include "addressparser/LanguageSettings.h"
#include "util/Messages.h"
#include "viewutils/ImageTextButton.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/UiHelper.h"

#include <QFile>
#include <QIcon>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>
#include <mutex>

namespace {
std::mutex showMutex;
ChangeLogDialog* theInstance = nullptr;
QString& resourcePath()
{
    static QString path = ChangeLogDialog::RESOURCE;
    return path;
}
QString msg(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}
} // namespace

ChangeLogDialog::ChangeLogDialog(PreferenceStore* store)
    : m_store(store), m_closeListener(std::make_unique<ChangeLogBoundsListener>(this))
{
}

ChangeLogDialog::~ChangeLogDialog() = default;

void ChangeLogDialog::setResourcePath(const QString& path)
{
    resourcePath() = path;
}

ChangeLogDialog* ChangeLogDialog::instance()
{
    return theInstance;
}

void ChangeLogDialog::show(PreferenceStore* store)
{
    std::lock_guard<std::mutex> lock(showMutex);
    if (!theInstance)
        theInstance = new ChangeLogDialog(store);
    theInstance->open();
}

QString ChangeLogDialog::loadText()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("ChangeLogDialog"));
    try {
        // The German change log for the German interface, where there is one.
        QString path = resourcePath();
        if (LanguageSettings::isGerman(QLocale()) && path.endsWith(QLatin1String(".log"))) {
            const QString german = path.chopped(4) + QStringLiteral("_de.log");
            if (QFile::exists(german))
                path = german;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return msg("ChangeLogDialog_No_ChangeLog_found");
        QStringDecoder decoder(QStringDecoder::Utf8);
        QString text = decoder.decode(file.readAll());
        if (decoder.hasError())
            return msg("ChangeLogDialog_No_ChangeLog_found");
        return text;
    } catch (const std::exception& failure) {
        LOG->errorWithCause(MessageFormat::format(msg("ChangeLogDialog_Cannot_read_changelog_0"), {resourcePath()}), failure);
        return msg("ChangeLogDialog_No_ChangeLog_found");
    }
}

void ChangeLogDialog::open()
{
    if (m_window && m_window->isVisible()) {
        m_window->raise();
        m_window->activateWindow();
    } else {
        auto* window = new QWidget(nullptr, Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setObjectName(QStringLiteral("changeLogWindow"));
        window->setWindowIcon(QIcon(UiHelper::getImage(QStringLiteral("bug.gif"))));
        window->setWindowTitle(msg("ChangeLogDialog_Change_Log"));
        window->setMinimumSize(400, 300);
        window->resize(m_size.value_or(QSize(500, 600)));
        if (m_location)
            window->move(*m_location);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(5, 5, 5, 5);
        layout->setSpacing(5);
        m_text = FeedbackWidgets::textArea(window, QString(""), "changeLogText");
        m_text->setReadOnly(true);
        layout->addWidget(m_text, 1);
        auto* close = new QPushButton(msg("Close"), window);
        close->setObjectName(QStringLiteral("close"));
        layout->addWidget(close, 0, Qt::AlignRight);
        m_closeListener->attach(close, &QPushButton::clicked);
        m_window = window;
        window->show();
        window->activateWindow();
    }
    m_text->setPlainText(loadText());
}

void ChangeLogDialog::closePressed()
{
    if (!m_window)
        return;
    m_size = m_window->size();
    m_location = m_window->pos();
    m_window->close();
}
