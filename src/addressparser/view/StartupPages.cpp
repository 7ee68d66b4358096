#include "FirstStepsDialogTray.h"
#include "VideosTray.h"
#include "WelcomeDialog.h"

#include "LinkOpener.h"
#include "SupportOpeners.h"
#include "WebLinks.h"

#include "addressparser/AppConstants.h"
#include "addressparser/IPlugin.h"
#include "addressparser/LanguageSettings.h"
#include "addressparser/LinkSettings.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"
#include "viewutils/LinkMarkup.h"
#include "viewutils/UiHelper.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QString msg(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}

QLabel* picture(QWidget* parent, const QString& image)
{
    auto* label = new QLabel(parent);
    label->setPixmap(UiHelper::getImage(image));
    return label;
}

QFont headingFont(const QWidget* widget)
{
    QFont font = widget->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    return font;
}

/// A link text ("<A>…</A>") whose click runs `action`.
QLabel* linkLabel(QWidget* parent, const QString& markup, const std::shared_ptr<ListenerBase>& action)
{
    auto* label = new QLabel(LinkMarkup::toRichText(markup), parent);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    QObject::connect(label, &QLabel::linkActivated, label, [action, label] { action->widgetSelected({label}); });
    return label;
}

/// A globe, a heading and one link per row.
QWidget* linkGroup(QWidget* parent, const QString& heading,
                   const QList<QPair<QString, std::shared_ptr<ListenerBase>>>& links)
{
    auto* group = new QWidget(parent);
    auto* grid = new QGridLayout(group);
    grid->addWidget(picture(group, QStringLiteral("globe.gif")), 0, 0);
    auto* title = new QLabel(heading, group);
    title->setFont(headingFont(group));
    grid->addWidget(title, 0, 1);
    int row = 1;
    for (const auto& link : links)
        grid->addWidget(linkLabel(group, link.first, link.second), row++, 0, 1, 2);
    return group;
}

IMainWindow* windowOf(IPlugin* application)
{
    return application ? application->getWindow() : nullptr;
}
} // namespace

WelcomeDialog::WelcomeDialog(SideTrayArea* area, IPlugin* application)
    : StartupTrayPage(area, application, ID, msg("WelcomeDialog_Welcome"), shownKey(SHOWN_PREFIX))
{
}

void WelcomeDialog::buildContents(QWidget* page, QVBoxLayout* layout)
{
    PreferenceStore* store = getPreferenceStore();
    QWidget* shell = getHostControl();
    auto* columns = new QWidget(page);
    auto* grid = new QGridLayout(columns);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto* text = picture(columns, QStringLiteral("kv_vtext.gif"));
    text->setAlignment(Qt::AlignTop);
    grid->addWidget(text, 0, 0, 3, 1);
    const QList<QPair<QString, std::shared_ptr<ListenerBase>>> first{
        {msg("WelcomeDialog_WhatsNew"), std::make_shared<WhatsNewLink>(store)},
        {msg("WelcomeDialog_A_Application_Integration_Wizard_A_"), std::make_shared<StartIntegrationWizardLink>(shell)},
        {msg("WelcomeDialog_A_Tutorial_A_"), std::make_shared<TutorialLink>(shell)},
        {msg("WelcomeDialog_A_Sample_Adresses_A_"), std::make_shared<SampleAddressesWelcomeLink>(store)},
        {QStringLiteral("<A>Videos</A>"), std::make_shared<VideosLink>(store)},
    };
    const QList<QPair<QString, std::shared_ptr<ListenerBase>>> support{
        {msg("WelcomeDialog_A_Send_Bug_Feature_A_"), std::make_shared<SendBugFeatureLink>(windowOf(getApplication()))},
        {msg("WelcomeDialog_A_Contact_Team_A_"), std::make_shared<ContactTeamLink>(store)},
        {msg("WelcomeDialog_A_Help_A_"), std::make_shared<HelpLink>(store)},
    };
    for (const auto* links : {&first, &support})
        for (const auto& link : *links)
            m_links.append(link.second);
    grid->addWidget(linkGroup(columns, msg("WelcomeDialog_First_Steps"), first), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("\n\n\n\n"), columns), 1, 1);
    grid->addWidget(linkGroup(columns, msg("WelcomeDialog_Support"), support), 2, 1);
    layout->addWidget(columns, 1);
}

FirstStepsDialogTray::FirstStepsDialogTray(SideTrayArea* area, IPlugin* application)
    : StartupTrayPage(area, application, ID, msg("FirstStepsDialogTray_First_Steps"), shownKey(SHOWN_PREFIX))
{
}

void FirstStepsDialogTray::buildContents(QWidget* page, QVBoxLayout* layout)
{
    const auto text = [page](const QString& value, const QFont& font) {
        auto* label = new QLabel(value, page);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setMinimumWidth(150);
        label->setFont(font);
        return label;
    };
    QFont stepFont = page->font();
    stepFont.setBold(true);
    layout->addWidget(text(msg("FirstStepsDialogTray_Speichern_Sie_Kontakte_in_nur_3_Schritten"), headingFont(page)));
    layout->addWidget(text(msg("FirstStepsDialogTray_1_Kopieren_Sie_die_gewuenschte_Adresse_in_die_Zwischenablage"), stepFont));
    layout->addWidget(picture(page, QStringLiteral("firstSteps/1_image.gif")));
    m_examples = std::make_shared<FirstStepsExamplesLink>(getPreferenceStore());
    layout->addWidget(linkLabel(page, msg("FirstStepsDialogTray_Klick_for_A_Examples_A_"), m_examples));
    layout->addWidget(text(msg("FirstStepsDialogTray_2_Klicken_Sie_den_Clipboard_Button"), stepFont));
    layout->addWidget(picture(page, QStringLiteral("firstSteps/2_image.gif")));
    layout->addWidget(text(msg("FirstStepsDialogTray_Die_gespeicherten_Informationen_werden_automatisch_aufbereitet"),
                           page->font()));
    layout->addWidget(text(msg("FirstStepsDialogTray_3_Waehlen_Sie_das_Zielsystem_und_klicken_Sie_den_Export_Button"), stepFont));
    layout->addWidget(picture(page, QStringLiteral("firstSteps/3_image.gif")));
    layout->addStretch(1);
}

VideosTray::VideosTray(SideTrayArea* area, IPlugin* application)
    : StartupTrayPage(area, application, ID, QStringLiteral("Videos"), shownKey(SHOWN_PREFIX))
{
}

QString VideosTray::pageAddress(const PreferenceStore& store)
{
    const bool german = LanguageSettings::getLocale(store).name().section(QLatin1Char('_'), 0, 0).toUpper() ==
                        QLatin1String("DE");
    return LinkSettings::webSite(store) + QStringLiteral("/karvelo_video_tray_") + AppConstants::EDITION_ID.toLower() +
           (german ? QString() : QStringLiteral("_en")) + QStringLiteral(".htm");
}

void VideosTray::buildContents(QWidget* page, QVBoxLayout* layout)
{
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    PreferenceStore empty;
    PreferenceStore* store = getPreferenceStore();
    const QString address = pageAddress(store ? *store : empty);
    const QUrl url(address);
    if (url.isLocalFile()) {
        auto* browser = new QTextBrowser(page);
        browser->setObjectName(QStringLiteral("videoBrowser"));
        browser->setMinimumWidth(150);
        browser->setOpenLinks(false);
        QObject::connect(browser, &QTextBrowser::anchorClicked, browser,
                         [](const QUrl& target) { LinkOpener::open(target.toString()); });
        browser->setSource(url);
        layout->addWidget(browser, 1);
        return;
    }
    // No embedded web browser: the page opens in the user's browser.
    auto* link = new QLabel(QStringLiteral("<a href=\"") + address.toHtmlEscaped() + QStringLiteral("\">Videos</a>"), page);
    link->setObjectName(QStringLiteral("videoLink"));
    link->setTextFormat(Qt::RichText);
    QObject::connect(link, &QLabel::linkActivated, link, [](const QString& target) { LinkOpener::open(target); });
    layout->addWidget(link);
    layout->addStretch(1);
}
