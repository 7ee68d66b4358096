/*
 * Gathers the facts for the About box and shows them in a modal window. AboutAction fills an
 * AboutInfo from the preference store and constants, and run() hands it to an AboutDialog that
 * lives for one modal run. The dialog keeps its own copy, from which mainText() composes the same
 * text for the label and for the answer seam. Links are rich-text labels, each joined to a
 * listener that acts on a click.
 */
#include "AboutAction.h"
#include "AboutDialog.h"

#include "util/Messages.h"

#include "FeedbackSites.h"
#include "WebLinks.h"

#include "addressparser/AppConstants.h"
#include "addressparser/LanguageSettings.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ScreenFit.h"
#include "viewutils/UiHelper.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
/// The libraries that ship with the program and their licences.
const char* const LIBRARIES_TEXT = "\nThis product includes the Qt libraries of The Qt Company,\n"
                                   "used under the GNU Lesser General Public License v3";
} // namespace

AboutInfo AboutAction::aboutInfo(const QString& applicationName, const QString& version, const PreferenceStore& store)
{
    AboutInfo info;
    info.titleLine = applicationName + QStringLiteral("\u00AE");
    // A version of "1.2" becomes "1.2 Build: " followed by the build id; mainText() later puts
    // "Version: " in front.
    info.versionLine = version + QStringLiteral(" Build: ") + AppConstants::BUILD_ID;
    info.image = UiHelper::getImage(AppConstants::SPLASH_IMAGE);
    info.productSite = FeedbackSites::productSite(store);
    info.agreementAddress = agreementAddress(store);
    return info;
}

QString AboutAction::agreementAddress(const PreferenceStore& store)
{
    // The parts are joined as they stand, so the base has to bring its own trailing slash and the
    // language must already be fit for a query string.
    return FeedbackSites::agreementBase(store) + QStringLiteral("index.php?go=affiliate&app=") + AppConstants::EDITION_ID +
           QStringLiteral("&lang=") + LanguageSettings::getLanguage(store);
}

void AboutAction::run(QWidget* shell, const QString& applicationName, const QString& version, const PreferenceStore& store)
{
    AboutDialog(shell, aboutInfo(applicationName, version, store)).openModal();
}

// m_info is set before the body runs because mainText(), called for the label below, reads it.
AboutDialog::AboutDialog(QWidget* parent, const AboutInfo& info) : QDialog(parent), m_info(info)
{
    setWindowTitle(QStringLiteral("About"));
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    m_image = new QLabel(this);
    m_image->setPixmap(info.image);
    m_image->setAlignment(Qt::AlignTop);
    // A QLabel takes no focus by default; without this policy neither the call at the end nor a
    // link could hand it over.
    m_image->setFocusPolicy(Qt::StrongFocus);
    // The picture spans rows 0 to 5 of column 0, beside the six text and link rows of column 1.
    grid->addWidget(m_image, 0, 0, 6, 1);
    m_text = new QLabel(mainText(), this);
    m_text->setObjectName(QStringLiteral("aboutText"));
    // Plain text keeps the line breaks and shows markup characters in the notices as they are.
    m_text->setTextFormat(Qt::PlainText);
    grid->addWidget(m_text, 0, 1);
    // Each link hands the focus back to the picture, so none keeps it.
    grid->addWidget(addLink(info.productSite, info.productSite, std::make_shared<ProductWebsiteLink>(info.productSite, m_image),
                            "productSite"),
                    1, 1);
    grid->addWidget(new QLabel(QStringLiteral(" "), this), 2, 1);
    grid->addWidget(addLink(info.agreementAddress, QStringLiteral("End-User License Agreement"),
                            std::make_shared<LicenceAgreementLinkListener>(info.agreementAddress, m_image), "agreement"),
                    3, 1);
    grid->addWidget(new QLabel(QString::fromLatin1(LIBRARIES_TEXT), this), 4, 1);
    grid->addWidget(addLink(AboutApacheLinkListener::ADDRESS, AboutApacheLinkListener::ADDRESS,
                            std::make_shared<AboutApacheLinkListener>(m_image), "libraries"),
                    5, 1);
    outer->addLayout(grid);
    // On a small screen the picture gives way, so that the texts and links beside it stay whole.
    if (!info.image.isNull()) {
        // The widest size hint in column 1 is the width that must stay free beside the picture.
        int texts = 0;
        for (int row = 0; row < grid->rowCount(); ++row) {
            if (QLayoutItem* item = grid->itemAtPosition(row, 1))
                texts = qMax(texts, item->sizeHint().width());
        }
        const QMargins margins = outer->contentsMargins();
        // What the picture may take: with a limit of 800, outer margins of 11 each, spacing 5 and
        // texts 400 wide, 800 - 22 - 10 - 8 - 5 - 400 leaves 355. A 500 pixel picture shrinks to
        // that, a 300 pixel one stays.
        const int room = ScreenFit::maximumWindowSize(parent).width() - margins.left() - margins.right() - 2 * 5 - 8 -
                         grid->horizontalSpacing() - texts;
        // With no room left the picture keeps its size, since scaling to a width of zero or less
        // would give a null pixmap.
        if (room > 0 && room < info.image.width())
            m_image->setPixmap(info.image.scaledToWidth(room, Qt::SmoothTransformation));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    outer->addWidget(buttons);
    m_image->setFocus();
}

// Both strings are escaped because they go into markup: the "&lang=" of the agreement address
// could otherwise be read as an HTML entity.
QLabel* AboutDialog::addLink(const QString& target, const QString& text, std::shared_ptr<ListenerBase> action,
                             const char* name)
{
    auto* label = new QLabel(QStringLiteral("<a href=\"") + target.toHtmlEscaped() + QStringLiteral("\">") +
                                 text.toHtmlEscaped() + QStringLiteral("</a>"),
                             this);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::RichText);
    // The lambda holds its own share of the listener, so the move into m_links afterwards does not
    // empty it. The href that the signal carries is ignored; the listener works with what it was
    // built with.
    connect(label, &QLabel::linkActivated, label, [action, label] { action->widgetSelected({label}); });
    m_links.append(std::move(action));
    return label;
}

QString AboutDialog::mainText() const
{
    return m_info.titleLine + QStringLiteral("\n\n") + QStringLiteral("Version: ") + m_info.versionLine +
           QStringLiteral("\n\n") + AddressParserMessages::getString(QStringLiteral("AboutDialog_Ownership_notice")) +
           QStringLiteral("\n\n") + AddressParserMessages::getString(QStringLiteral("AboutDialog_Trademark_notice")) +
           QStringLiteral("\n") + AddressParserMessages::getString(QStringLiteral("AboutDialog_All_rights_reserved")) +
           QStringLiteral("\n") + AddressParserMessages::getString(QStringLiteral("AboutDialog_Author"));
}

int AboutDialog::openModal()
{
    return DialogAnswerSeam::exec(*this, {QStringLiteral("about"), windowTitle(), mainText(), QString()});
}
