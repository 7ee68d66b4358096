#include "PreferencesDialog.h"

#include "PreferenceDialogOkRunnable.h"
#include "PreferenceDialogOwner.h"
#include "PreferenceHelpButtonListener.h"

#include "util/KvException.h"
#include "util/Messages.h"
#include "viewutils/UiHelper.h"

#include <QApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

PreferencesDialog::PreferencesDialog(QWidget* parent, std::unique_ptr<PreferenceManager> manager, PreferenceDialogOwner* owner)
    : PreferenceDialogBase(parent, std::move(manager)), m_owner(owner)
{
    QApplication::setWindowIcon(QIcon(UiHelper::getImage(QStringLiteral("preferences.gif"))));
}

PreferencesDialog::~PreferencesDialog() = default;

QWidget* PreferencesDialog::createTreeAreaContents(QWidget* parent)
{
    QWidget* tree = PreferenceDialogBase::createTreeAreaContents(parent);
    treeControl()->expandAll();
    setMinimumSize(400, 400);
    setWindowTitle(AddressParserMessages::getString(QStringLiteral("Preferences")));
    return tree;
}

QWidget* PreferencesDialog::createTitleArea(QWidget* parent)
{
    auto* area = new QWidget(parent);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    QWidget* title = createPlainTitleArea(area);
    grid->addWidget(title, 0, 0);
    grid->setColumnStretch(0, 1);
    m_helpButton = new QToolButton(area);
    m_helpButton->setObjectName(QStringLiteral("help"));
    m_helpButton->setAutoRaise(true);
    m_helpButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_helpButton->setIcon(QIcon(UiHelper::getImage(QStringLiteral("help.gif"))));
    const QString text = AddressParserMessages::getString(QStringLiteral("AddressParser_Help"));
    m_helpButton->setText(text);
    m_helpButton->setToolTip(text);
    grid->addWidget(m_helpButton, 0, 1, Qt::AlignRight | Qt::AlignTop);
    m_helpListener = std::make_unique<PreferenceHelpButtonListener>(this);
    m_helpListener->attach(m_helpButton.data(), &QToolButton::clicked);
    return area;
}

void PreferencesDialog::okPressed()
{
    PreferenceDialogOkRunnable(this).run();
    ListenerBase::guard([this]() {
        if (m_owner)
            m_owner->refreshSettings(lastSelectedNode());
    });
    ListenerBase::guard([this]() {
        if (m_owner)
            m_owner->refreshTrayState();
    });
}

void PreferencesDialog::finishOk(bool closeDialog)
{
    if (!closeDialog) {
        setResult(FAILED);
        if (okButton())
            okButton()->setEnabled(true);
        return;
    }
    setResult(QDialog::Accepted);
    accept();
}

void PreferenceDialogOkRunnable::run()
{
    if (m_dialog->okButton())
        m_dialog->okButton()->setEnabled(false);
    m_errorOccurred = false;
    bool refused = false;
    for (PreferenceNode* node : m_dialog->getPreferenceManager()->preOrder()) {
        PreferencePage* page = node->getPage();
        if (!page)
            continue;
        try {
            if (!page->performOk()) {
                refused = true;
                break;
            }
        } catch (const std::exception& failure) {
            handleException(failure);
            refused = true;
            break;
        } catch (...) {
            handleException(KvException(QStringLiteral("Unknown failure")));
            refused = true;
            break;
        }
    }
    if (refused) {
        m_dialog->finishOk(false);
        return;
    }
    m_dialog->saveAfterOk();
    m_dialog->finishOk(true);
}

void PreferenceDialogOkRunnable::handleException(const std::exception& failure)
{
    m_errorOccurred = true;
    // The error report writes the log entry with the trace before it shows the box.
    UiHelper::showErrorInShell(AddressParserMessages::getString(QStringLiteral("PreferencesDialog_The_preferences_could_not_be_saved")),
                               failure, m_dialog);
}

void PreferenceHelpButtonListener::handle(const SelectionEvent&)
{
    if (m_dialog && m_dialog->getCurrentPage())
        m_dialog->getCurrentPage()->performHelp();
}
