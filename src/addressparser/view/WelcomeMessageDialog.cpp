#include "WelcomeMessageDialog.h"

#include "SupportOpeners.h"
#include "WebLinks.h"
#include "WelcomeDialog.h"

#include "addressparser/AppConstants.h"
#include "addressparser/IPlugin.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"
#include "viewutils/LinkMarkup.h"
#include "viewutils/UiHelper.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
QPointer<WelcomeMessageDialog> theInstance;

QString msg(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}
} // namespace

WelcomeMessageDialog* WelcomeMessageDialog::instance()
{
    return theInstance.data();
}

bool WelcomeMessageDialog::showAtStart(IPlugin* application)
{
    return WelcomeDialog::showAtStart(application);
}

QString WelcomeMessageDialog::titleText()
{
    return msg("WelcomeDialog_Welcome_to") + QLatin1Char(' ') + AppConstants::APPLICATION_NAME + QLatin1Char(' ') +
           AppConstants::VERSION;
}

void WelcomeMessageDialog::show(IPlugin* application, QWidget* parent)
{
    if (theInstance && theInstance->isVisible()) {
        theInstance->raise();
        theInstance->activateWindow();
        return;
    }
    auto* dialog = new WelcomeMessageDialog(parent, application);
    theInstance = dialog;
    dialog->QDialog::show();
    dialog->setMinimumSize(dialog->size());
    if (PreferenceStore* store = application ? application->getPreferenceStore() : nullptr)
        store->setValue(WelcomeDialog::shownKey(WelcomeDialog::SHOWN_PREFIX), true);
}

WelcomeMessageDialog::WelcomeMessageDialog(QWidget* parent, IPlugin* application)
    : QDialog(parent, Qt::Window), m_application(application)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* outer = new QVBoxLayout(this);
    // A message box's head: the information sign beside an empty message;
    // the welcome's own content goes below it.
    auto* head = new QHBoxLayout();
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("informationIcon"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    head->addWidget(icon);
    auto* message = new QLabel(QString(""), this);
    message->setObjectName(QStringLiteral("message"));
    head->addWidget(message, 1);
    outer->addLayout(head);
    QWidget* area = createCustomArea();
    outer->addWidget(area, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    outer->addWidget(buttons);
    area->setFocus();
}

QWidget* WelcomeMessageDialog::createCustomArea()
{
    setWindowTitle(titleText());
    setWindowIcon(QIcon(UiHelper::getImage(AppConstants::SHELL_ICON)));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    PreferenceStore* store = m_application ? m_application->getPreferenceStore() : nullptr;
    IMainWindow* window = m_application ? m_application->getWindow() : nullptr;

    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    auto* text = new QLabel(area);
    text->setPixmap(UiHelper::getImage(QStringLiteral("kv_text.gif")));
    grid->addWidget(text, 0, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("\n"), area), 1, 0, 1, 2);
    const auto group = [this, area](const QString& heading,
                                    const QList<QPair<QString, std::shared_ptr<ListenerBase>>>& links) {
        auto* box = new QWidget(area);
        auto* layout = new QGridLayout(box);
        auto* globe = new QLabel(box);
        globe->setPixmap(UiHelper::getImage(QStringLiteral("globe.gif")));
        layout->addWidget(globe, 0, 0);
        auto* title = new QLabel(heading, box);
        QFont font = title->font();
        font.setBold(true);
        title->setFont(font);
        layout->addWidget(title, 0, 1);
        int row = 1;
        for (const auto& link : links) {
            auto* label = new QLabel(LinkMarkup::toRichText(link.first), box);
            label->setTextFormat(Qt::RichText);
            const auto action = link.second;
            connect(label, &QLabel::linkActivated, label, [action, label] { action->widgetSelected({label}); });
            layout->addWidget(label, row++, 0, 1, 2);
            m_links.append(action);
        }
        return box;
    };
    grid->addWidget(group(msg("WelcomeDialog_First_Steps"),
                          {{msg("WelcomeDialog_WhatsNew"), std::make_shared<HistoryLinkWelcome>(store)},
                           {msg("WelcomeDialog_A_Application_Integration_Wizard_A_"),
                            std::make_shared<OpenApplicationIntegrationWizard>(this)},
                           {msg("WelcomeDialog_A_Tutorial_A_"), std::make_shared<WelcomeDialogAction>(this)},
                           {msg("WelcomeDialog_A_Sample_Adresses_A_"), std::make_shared<ExamplesLink>(store)},
                           {QStringLiteral("<A>Videos</A>"), std::make_shared<OpenVideoPageListener>(store)}}),
                    2, 0);
    grid->addWidget(group(msg("WelcomeDialog_Support"),
                          {{msg("WelcomeDialog_A_Send_Bug_Feature_A_"), std::make_shared<WelcomeSendBugListener>(window)},
                           {msg("WelcomeDialog_A_Contact_Team_A_"), std::make_shared<ContactSupportLink>(window)},
                           {msg("WelcomeDialog_A_Help_A_"), std::make_shared<TutorialLinkListener>(store)}}),
                    2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    area->setFocusPolicy(Qt::StrongFocus);
    return area;
}
