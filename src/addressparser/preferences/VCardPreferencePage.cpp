/*
 * Builds the page, moves its settings between the store and the controls, and checks that an
 * enabled program call names a program. Signals from the controls pass through small listeners,
 * whose handlers stand at the end, back into checkProgram, updateState and updatePreview. While
 * loadValues fills the controls, m_loading holds back the checks those signals would start, and a
 * single check follows once everything is set.
 */
#include "VCardPreferencePage.h"

#include "BrowseProgramListener.h"
#include "ExportPreferencePage.h"
#include "PreferenceHelp.h"
#include "VCardCallPreviewListener.h"
#include "addressparser/export/vcard/VCardTempFile.h"
#include "VCardCallProgramCheckListener.h"
#include "VCardEnableCheckListener.h"

#include "addressparser/export/vcard/VCardMessages.h"
#include "platform/Platform.h"
#include "platform/PlatformEnvironment.h"
#include "util/JavaString.h"
#include "util/PreferenceStore.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kEnabled = QStringLiteral("app.VCard.enabled");
const QString kCallEnabled = QStringLiteral("vcard.call_program.enabled");
const QString kCommand = QStringLiteral("vcard.call_program.command");
const QString kName = QStringLiteral("vcard.call_program.name");
const QString kParameter = QStringLiteral("vcard.call_program.parameter");

QString text(const char* key)
{
    return VCardMessages::getString(QString::fromLatin1(key));
}

QString trimmedText(const QLineEdit* edit)
{
    const QString t = edit ? JavaString::trim(edit->text()) : QString();
    // Turns a null string into an empty one, so callers compare and store a non-null text even
    // when the edit does not exist.
    return t.isNull() ? QString("") : t;
}
} // namespace

VCardPreferencePage::VCardPreferencePage() = default;
VCardPreferencePage::~VCardPreferencePage() = default;

void VCardPreferencePage::setAlwaysEnabled()
{
    // Has to be set before createContents, which reads it to hide the enable box and, through
    // loadValues, to tick it.
    m_alwaysEnabled = true;
    noDefaultAndApplyButton();
}

QWidget* VCardPreferencePage::createContents(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    composite->setObjectName(QStringLiteral("vcardPage"));
    auto* layout = new QVBoxLayout(composite);
    layout->setContentsMargins(0, 0, 0, 0);

    m_enableBox = new QCheckBox(text("Enabled"), composite);
    m_enableBox->setObjectName(QStringLiteral("enabled"));
    layout->addWidget(m_enableBox);
    m_enableListener = std::make_unique<VCardEnableCheckListener>(this);
    m_enableListener->attach(m_enableBox.data(), &QCheckBox::toggled);
    if (m_alwaysEnabled)
        hideKeepingPlace(m_enableBox);

    auto* group = new QGroupBox(text("VCardPreferencePage_Call_Program"), composite);
    layout->addWidget(group, 1);
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    m_hintBox = new HintBox(group, 400);
    m_hintBox->setObjectName(QStringLiteral("hint"));
    m_hintBox->createTextContent(text("VCardPreferencePage_Call_Program_allows_to_call_a_program_with_a_vcard_file_attached"));
    grid->addWidget(m_hintBox, 0, 0, 1, 3);
    m_callBox = new QCheckBox(text("VCardPreferencePage_Call_Program"), group);
    m_callBox->setObjectName(QStringLiteral("callProgram"));
    grid->addWidget(m_callBox, 1, 0, 1, 3);
    m_callListener = std::make_unique<VCardCallProgramCheckListener>(this);
    m_callListener->attach(m_callBox.data(), &QCheckBox::toggled);

    m_programLabel = new QLabel(text("VCardPreferencePage_Program"), group);
    grid->addWidget(m_programLabel, 2, 0);
    m_programText = new QLineEdit(group);
    m_programText->setObjectName(QStringLiteral("program"));
    grid->addWidget(m_programText, 2, 1);
    m_browseButton = new QPushButton(text("VCardPreferencePage_Browse"), group);
    m_browseButton->setObjectName(QStringLiteral("browse"));
    // In a dialog, push buttons are auto-default, so Enter in a line edit could otherwise open the
    // file chooser.
    m_browseButton->setAutoDefault(false);
    grid->addWidget(m_browseButton, 2, 2);
    m_browseListener = std::make_unique<BrowseProgramListener>(this);
    m_browseListener->attach(m_browseButton.data(), &QPushButton::clicked);

    m_parameterLabel = new QLabel(text("VCardPreferencePage_Parameter"), group);
    grid->addWidget(m_parameterLabel, 3, 0);
    m_parameterText = new QLineEdit(group);
    m_parameterText->setObjectName(QStringLiteral("parameter"));
    grid->addWidget(m_parameterText, 3, 1, 1, 2);
    // One listener serves both line edits, since either text changes the previewed call.
    m_previewListener = std::make_unique<VCardCallPreviewListener>(this);
    m_previewListener->attach(m_programText.data(), &QLineEdit::textChanged);
    m_previewListener->attach(m_parameterText.data(), &QLineEdit::textChanged);

    m_previewLabel = new QLabel(group);
    m_previewLabel->setObjectName(QStringLiteral("preview"));
    m_previewLabel->setWordWrap(true);
    // The preview contains "contact<n>.vcf" and whatever the user typed; plain text keeps such
    // angle brackets from being taken for markup.
    m_previewLabel->setTextFormat(Qt::PlainText);
    m_previewLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(m_previewLabel, 4, 0, 1, 3);
    grid->setRowStretch(4, 1);

    // Comes last because loading touches the controls created above, and their listeners are
    // already attached.
    loadValues();
    return composite;
}

void VCardPreferencePage::loadValues()
{
    PreferenceStore* store = getPreferenceStore();
    m_loading = true;
    m_enableBox->setChecked(m_alwaysEnabled || (store && store->getBoolean(kEnabled)));
    m_callBox->setChecked(store && store->getBoolean(kCallEnabled));
    m_programText->setText(store ? JavaString::trim(store->getString(kName)) : QString(""));
    m_parameterText->setText(store ? JavaString::trim(store->getString(kParameter)) : QString(""));
    // Called directly because Qt emits toggled and textChanged only on a real change, so loading
    // equal values would leave preview and enablement untouched.
    updatePreview();
    updateEnablement();
    if (!m_enableBox->isChecked()) {
        setErrorMessage(QString());
        setValid(true);
    }
    // Must be cleared before the check below, which returns at once while loading.
    m_loading = false;
    if (m_enableBox->isChecked())
        checkProgram(true);
}

void VCardPreferencePage::updateEnablement()
{
    const bool on = m_enableBox->isChecked();
    // The program controls need both boxes ticked. With the target on and the call off, the call
    // box and hint are enabled and the six widgets in the loop are not.
    const bool call = on && m_callBox->isChecked();
    m_callBox->setEnabled(on);
    m_hintBox->setEnabled(on);
    for (QWidget* w : {static_cast<QWidget*>(m_programLabel.data()), static_cast<QWidget*>(m_programText.data()),
                       static_cast<QWidget*>(m_browseButton.data()), static_cast<QWidget*>(m_parameterLabel.data()),
                       static_cast<QWidget*>(m_parameterText.data()), static_cast<QWidget*>(m_previewLabel.data())})
        w->setEnabled(call);
}

void VCardPreferencePage::updateState()
{
    if (!m_enableBox)
        return;
    // Enablement goes before the check: when the call box has just been ticked, the program field
    // must be enabled first, as setFocus has no effect on a disabled widget.
    updateEnablement();
    if (!m_enableBox->isChecked()) {
        setErrorMessage(QString());
        setValid(true);
        return;
    }
    if (!m_loading)
        checkProgram(true);
}

void VCardPreferencePage::checkProgram(bool focus)
{
    // For a target that is switched off this leaves the message and validity alone; updateState,
    // loadValues and performDefaults clear them themselves.
    if (m_loading || !m_enableBox || !m_enableBox->isChecked())
        return;
    // A program is required only while the call is on. Blanks alone do not count, because the text
    // is trimmed first.
    if (!m_callBox->isChecked() || !trimmedText(m_programText).isEmpty()) {
        setValid(true);
        setErrorMessage(QString());
        return;
    }
    setErrorMessage(text("VCardPreferencePage_Please_enter_a_program_name"));
    setValid(false);
    if (focus)
        m_programText->setFocus();
}

QString VCardPreferencePage::getCommandLine(bool withFile) const
{
    const QString program = trimmedText(m_programText);
    if (program.isEmpty())
        return QString();
    const QString parameter = trimmedText(m_parameterText);
    // Program "p" without a parameter gives "p ", and with the file there are two blanks before
    // the path.
    QString line = program + QLatin1Char(' ') + parameter;
    if (withFile)
        line += QLatin1Char(' ') + cardPlace();
    return line;
}

QString VCardPreferencePage::cardPlace()
{
    // Where the export really writes its card: the runtime folder when there
    // is one, and a new number in each name.
    QString dir = VCardTempFile::plannedCardDirectory();
    // Adds the separator only if it is absent, so "/run/x" and "/run/x/" both give
    // "/run/x/contact<n>.vcf".
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir + QStringLiteral("contact<n>.vcf");
}

QString VCardPreferencePage::getTempDirectory()
{
    QString dir = Platform::environment()->tempDirectory();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

void VCardPreferencePage::updatePreview()
{
    if (!m_previewLabel)
        return;
    const QString program = trimmedText(m_programText);
    QString line("");
    if (!program.isEmpty()) {
        const QString parameter = trimmedText(m_parameterText);
        line = program + QLatin1Char(' ') + parameter + QLatin1Char(' ') + cardPlace();
        // Trims only the ends, so an empty parameter still leaves two blanks before the card's
        // path. Without a program the line stays empty and the message is shown with nothing
        // filled in.
        line = JavaString::trim(line);
    }
    m_previewLabel->setText(MessageFormat::format(text("VCardPreferencePage_Call_0_"), QStringList{line}));
}

void VCardPreferencePage::browseProgram()
{
    const QString chosen = QFileDialog::getOpenFileName(m_browseButton, text("VCardPreferencePage_Browse_Program"),
                                                        m_programText->text(), tr("All files (*)"));
    // A cancelled dialog returns an empty string and keeps the old program. A chosen file fires
    // textChanged, which runs the check and the preview.
    if (!chosen.isEmpty())
        m_programText->setText(chosen);
}

void VCardPreferencePage::saveValues()
{
    PreferenceStore* store = getPreferenceStore();
    // A page whose controls were never created has nothing to save, and the stored values stay as
    // they are.
    if (!store || !m_enableBox)
        return;
    const QString program = trimmedText(m_programText);
    const QString parameter = trimmedText(m_parameterText);
    QString command("");
    // The stored command is program and parameter without the card's path: "p" and "-a" give "p
    // -a", and "p" alone gives "p" after trimming.
    if (!program.isEmpty())
        command = JavaString::trim(program + QLatin1Char(' ') + parameter);
    store->setValue(kEnabled, m_enableBox->isChecked());
    store->setValue(kCallEnabled, m_callBox->isChecked());
    store->setValue(kCommand, command);
    store->setValue(kName, program);
    store->setValue(kParameter, parameter);
    // Runs after the last value is written, so the refresh comes when the store holds the complete
    // new set.
    ExportPreferencePage::refreshSettings();
}

bool VCardPreferencePage::performOk()
{
    saveValues();
    // Reports success whatever checkProgram found; that result is expressed only through setValid
    // and the error message.
    return true;
}

void VCardPreferencePage::performDefaults()
{
    if (m_enableBox) {
        // Changes the controls only, and the store keeps its values until saveValues runs. An
        // always-enabled page stays ticked here, because its box is hidden and the user could not
        // tick it again.
        m_enableBox->setChecked(m_alwaysEnabled);
        m_callBox->setChecked(false);
        m_programText->setText(QString(""));
        m_parameterText->setText(QString(""));
        updatePreview();
        checkProgram(true);
        updateEnablement();
        if (!m_enableBox->isChecked()) {
            setErrorMessage(QString());
            setValid(true);
        } else {
            checkProgram(true);
        }
    }
    PreferencePage::performDefaults();
}

void VCardPreferencePage::performHelp()
{
    PreferenceHelp::openHelpPage(QStringLiteral("pref_vcard.htm"));
}

void VCardEnableCheckListener::handle(const SelectionEvent&)
{
    // This first check leaves the focus alone; updateState then adjusts the controls and checks
    // again with focus.
    m_page->checkProgram(false);
    m_page->updateState();
}

void VCardCallProgramCheckListener::handle(const SelectionEvent&)
{
    m_page->checkProgram(false);
    m_page->updateState();
}

void VCardCallPreviewListener::handle(const SelectionEvent&)
{
    // During loading the check is skipped, but the preview still follows each text that is set.
    if (!m_page->isLoading())
        m_page->checkProgram(true);
    m_page->updatePreview();
}

void BrowseProgramListener::handle(const SelectionEvent&)
{
    m_page->browseProgram();
}
