#include "OutlookPreferencePage.h"

#include "PreferenceHelp.h"

#include "addressparser/export/OutlookLocator.h"
#include "util/HiddenTextDecoder.h"
#include "util/JavaString.h"
#include "util/Messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
// The file name of the Outlook program, kept as a hidden literal.
const char* const kProgramName = "51684C66665978575554665A586742624C71534A476B31354575536D3454472B6D746C4E3243495863616F3D";
} // namespace

OutlookPreferencePage::OutlookPreferencePage()
{
    setApplicationName(HiddenTextDecoder::decode(QString::fromLatin1(kProgramName)));
    setNameEditable(false);
}

QWidget* OutlookPreferencePage::createContents(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    composite->setObjectName(QStringLiteral("outlookPage"));
    auto* layout = new QVBoxLayout(composite);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    auto* description = new QLabel(ExportEditionMessages::getString(QStringLiteral("OutlookExport_Description")), composite);
    description->setObjectName(QStringLiteral("outlookDescription"));
    // Its own line breaks stay; a line longer than the page wraps.
    description->setWordWrap(true);
    layout->addWidget(description);
    QWidget* base = ApplicationPathPreferencePage::createContents(composite);
    layout->addWidget(base);
    // The page is the composite with the description above the base's controls:
    // handing out the base alone would leave the description in a widget no
    // layout sizes, cut after its first words.
    return composite;
}

QString OutlookPreferencePage::getDefaultPath()
{
    const QString found = OutlookLocator::findOutlookPath();
    return found.isNull() ? QString("") : found;
}

void OutlookPreferencePage::loadValues()
{
    ApplicationPathPreferencePage::loadValues();
    if (JavaString::trim(getApplicationPath()).isEmpty()) {
        const QString found = OutlookLocator::findOutlookPath();
        if (!found.isEmpty())
            setApplicationPath(found);
    }
}

void OutlookPreferencePage::performHelp()
{
    PreferenceHelp::openHelpPage(QStringLiteral("pref_outlook.htm"));
}
