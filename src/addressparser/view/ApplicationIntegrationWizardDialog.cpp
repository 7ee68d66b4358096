/*
 * Runs the wizard's window. create() builds the frame and a control for each step once, and
 * display() switches pages and keeps m_history, on which Back relies. The buttons lead to the
 * Pressed methods, which ask the current page and the wizard whether and where to go; Next and
 * Finish write the settings through applySettingsPage() first. Finish, Cancel and closing the
 * window all pass confirmLeave(). The pages belong to the wizard, while their controls sit in this
 * window's stack.
 */
#include "ApplicationIntegrationWizardDialog.h"

#include "ApplicationIntegrationWizard.h"
#include "ApplicationSelectionPage.h"
#include "ApplicationSettingsPage.h"
#include "IntegrationWizardHost.h"
#include "WizardPageBase.h"

#include "addressparser/export/ApplicationRegistry.h"
#include "addressparser/export/ExportMessages.h"
#include "addressparser/preferences/PreferencePage.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/ModalRun.h"
#include "viewutils/ScreenFit.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

// The wizard must outlive this window, which keeps a plain pointer to it. Registering here lets
// pages and listeners reach the window through the wizard.
ApplicationIntegrationWizardDialog::ApplicationIntegrationWizardDialog(QWidget* parentShell, ApplicationIntegrationWizard* wizard)
    : QDialog(parentShell), m_wizard(wizard)
{
    setObjectName(QStringLiteral("integrationWizard"));
    m_wizard->setDialog(this);
}

ApplicationIntegrationWizardDialog::~ApplicationIntegrationWizardDialog()
{
    // The pages outlive this window; their controls must not.
    for (WizardPageBase* page : m_wizard->getPages())
        delete page->getControl();
    // Cleared only if it still points here, so that another dialog registered since then keeps its
    // place.
    if (m_wizard->getDialog() == this)
        m_wizard->setDialog(nullptr);
}

// A second call does nothing, so openDialog() also works after a caller has already built the
// window.
void ApplicationIntegrationWizardDialog::create()
{
    if (m_created)
        return;
    m_created = true;
    setWindowTitle(m_wizard->getWindowTitle());
    setMinimumSize(ScreenFit::boundedSize(QSize(500, 400), this));
    auto* outer = new QVBoxLayout(this);
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("wizardHeader"));
    auto* headerLayout = new QVBoxLayout(header);
    m_title = new QLabel(header);
    m_title->setObjectName(QStringLiteral("wizardTitle"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_message = new QLabel(header);
    m_message->setObjectName(QStringLiteral("wizardMessage"));
    m_message->setWordWrap(true);
    headerLayout->addWidget(m_title);
    headerLayout->addWidget(m_message);
    outer->addWidget(header);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    outer->addWidget(line);
    // A page larger than the screen allows scrolls instead of being cut.
    auto* pageScroll = new QScrollArea(this);
    pageScroll->setObjectName(QStringLiteral("pageScroll"));
    // Lets the stack grow with the visible area; otherwise a small page would keep its own size in
    // a large window.
    pageScroll->setWidgetResizable(true);
    pageScroll->setFrameShape(QFrame::NoFrame);
    m_stack = new QStackedWidget(pageScroll);
    pageScroll->setWidget(m_stack);
    outer->addWidget(pageScroll, 1);

    auto* buttons = new QHBoxLayout();
    // The texts of Qt's own wizard, so Qt's catalogue translates them.
    m_help = new QPushButton(QCoreApplication::translate("QWizard", "&Help"), this);
    m_back = new QPushButton(QCoreApplication::translate("QWizard", "< &Back"), this);
    m_next = new QPushButton(QCoreApplication::translate("QWizard", "&Next >"), this);
    // Our own text: the finish page names this button, so both must agree.
    m_finish = new QPushButton(ExportMessages::getString(QStringLiteral("ApplicationIntegrationWizardDialog_Finish")), this);
    m_cancel = new QPushButton(QCoreApplication::translate("QWizard", "Cancel"), this);
    m_help->setObjectName(QStringLiteral("help"));
    m_back->setObjectName(QStringLiteral("back"));
    m_next->setObjectName(QStringLiteral("next"));
    m_finish->setObjectName(QStringLiteral("finish"));
    m_cancel->setObjectName(QStringLiteral("cancel"));
    buttons->addWidget(m_help);
    buttons->addStretch(1);
    for (QPushButton* b : {m_back.data(), m_next.data(), m_finish.data(), m_cancel.data()}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    // Turns a member function into a slot that runs inside ListenerBase::guard. The inner lambda
    // copies the member pointer, because the outer call is long over when a button is clicked.
    auto guarded = [this](void (ApplicationIntegrationWizardDialog::*work)()) {
        return [this, work]() { ListenerBase::guard([this, work]() { (this->*work)(); }); };
    };
    connect(m_help, &QPushButton::clicked, this, guarded(&ApplicationIntegrationWizardDialog::helpPressed));
    connect(m_back, &QPushButton::clicked, this, guarded(&ApplicationIntegrationWizardDialog::backPressed));
    connect(m_next, &QPushButton::clicked, this, guarded(&ApplicationIntegrationWizardDialog::nextPressed));
    connect(m_finish, &QPushButton::clicked, this, guarded(&ApplicationIntegrationWizardDialog::finishPressed));
    connect(m_cancel, &QPushButton::clicked, this, guarded(&ApplicationIntegrationWizardDialog::cancelPressed));
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, guarded(&ApplicationIntegrationWizardDialog::helpPressed));

    // Each step gets its control before the first page is shown and the window is sized; later
    // display() has to build only those of adopted pages.
    for (WizardPageBase* page : m_wizard->getPages()) {
        page->createControl(m_stack);
        m_stack->addWidget(page->getControl());
    }
    const QList<WizardPageBase*> pages = m_wizard->getPages();
    if (!pages.isEmpty())
        display(pages.front(), false);
    // At least the wizard's usual size, more where a page needs it, never
    // more than the screen holds.
    resize(ScreenFit::boundedSize(sizeHint().expandedTo(QSize(720, 520)), this));
}

int ApplicationIntegrationWizardDialog::openDialog()
{
    create();
    return ModalRun::exec(*this);
}

// The way forward: the page being left goes onto the history.
void ApplicationIntegrationWizardDialog::showPage(WizardPageBase* page)
{
    display(page, true);
}

// Going from introduction to selection to settings leaves [introduction, selection] in the
// history. Back takes selection off and shows it with remember false, leaving [introduction]; with
// true, settings would be appended and Back would swing between two pages.
void ApplicationIntegrationWizardDialog::display(WizardPageBase* page, bool remember)
{
    // Before create() there is no stack, so a call that early is ignored like one with a null
    // page.
    if (!page || !m_stack)
        return;
    if (!page->getControl()) {
        page->createControl(m_stack);
        m_stack->addWidget(page->getControl());
    }
    // Showing the current page again adds no step, so Back does not lead to the same page.
    if (remember && m_current && m_current != page)
        m_history.append(m_current);
    m_current = page;
    m_stack->setCurrentWidget(page->getControl());
    // The keyboard starts in the page's first input, as in any wizard.
    for (QWidget* child : page->getControl()->findChildren<QWidget*>()) {
        // isVisibleTo() asks whether the child would show along with its page. isVisible() would
        // be false for all children while the window is not yet open, and the first page would get
        // no focus.
        if ((child->focusPolicy() & Qt::TabFocus) && child->isEnabled() && child->isVisibleTo(page->getControl())) {
            child->setFocus();
            break;
        }
    }
    // Both updates read m_current, so they come after it has been changed.
    updateTitleBar();
    updateButtons();
}

void ApplicationIntegrationWizardDialog::updateButtons()
{
    // Ignores calls that arrive before the buttons exist or a page is shown.
    if (!m_next || !m_current)
        return;
    // Back depends on the history, Next on the page and Finish on the wizard.
    m_back->setEnabled(!m_history.isEmpty());
    m_next->setEnabled(m_current->canFlipToNextPage());
    m_finish->setEnabled(m_wizard->canFinish(m_current));
}

void ApplicationIntegrationWizardDialog::updateTitleBar()
{
    if (!m_title || !m_current)
        return;
    m_title->setText(m_current->getTitle());
    // An error wins over the page's message, and the description shows only when both are empty.
    const QString error = m_current->getErrorMessage();
    if (!error.isEmpty()) {
        m_message->setStyleSheet(QStringLiteral("color: #c00000;"));
        m_message->setText(error);
        return;
    }
    // The style has to be reset, or the text after a corrected error would stay red.
    m_message->setStyleSheet(QString());
    m_message->setText(!m_current->getMessage().isEmpty() ? m_current->getMessage() : m_current->getDescription());
}

// True means the caller may go on. Pages other than a settings page have nothing to write; a
// settings page without an embedded target, or one whose performOk() refuses, keeps the user where
// they are.
bool ApplicationIntegrationWizardDialog::applySettingsPage()
{
    if (!dynamic_cast<ApplicationSettingsPage*>(m_current))
        return true;
    PreferencePage* target = m_wizard->getCurrentPreferencePage();
    return target ? target->performOk() : false;
}

bool ApplicationIntegrationWizardDialog::confirmLeave()
{
    ApplicationQuery* registry = m_wizard->getRegistry();
    PreferenceStore* store = m_wizard->getPreferenceStore();
    // A missing registry or store counts as nothing enabled, so the question is asked.
    if (registry && store && EnabledApplicationsCheck::anyEnabled(*registry, *store))
        return true;
    const QString title = ExportMessages::getString(QStringLiteral("ApplicationIntegrationWizard_Application_Integration_Wizard"));
    const QString message =
        ExportMessages::getString(QStringLiteral("ApplicationIntegrationWizard_No_exports_are_enabled_Do_you_really_want_to_exit_the_wizard"));
    QMessageBox box(QMessageBox::Question, title, message, QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Ok);
    return DialogAnswerSeam::exec(box, DialogRequest{QStringLiteral("question"), title, message, QString()}) == QMessageBox::Ok;
}

// The settings are written before the next page is asked for, because getNextPage() can change the
// wizard's selected target. A null next page leaves everything as it is.
void ApplicationIntegrationWizardDialog::nextPressed()
{
    if (!m_current || !applySettingsPage())
        return;
    WizardPageBase* next = m_current->getNextPage();
    if (next)
        showPage(next);
}

void ApplicationIntegrationWizardDialog::backPressed()
{
    if (m_history.isEmpty())
        return;
    // Back does not apply the settings page, so input that performOk() would refuse cannot hold
    // the user there.
    WizardPageBase* previous = m_history.takeLast();
    display(previous, false);
}

void ApplicationIntegrationWizardDialog::finishPressed()
{
    // The order counts: confirmLeave() looks at the store only after performOk() has run, so a
    // target enabled on this very page can spare the user the question.
    if (!m_wizard->canFinish(m_current) || !applySettingsPage() || !confirmLeave())
        return;
    IntegrationWizardHost* host = m_wizard->getApplication();
    if (host) {
        host->savePreferenceStore();
        host->refreshSettings(QString());
        // Found only when there are several targets; otherwise getPage() returns null, the cast
        // passes it on and the refresh for a chosen target is skipped.
        auto* selection = dynamic_cast<ApplicationSelectionPage*>(
            m_wizard->getPage(QStringLiteral("ApplicationIntegrationWizard_Application_Selection")));
        if (selection) {
            if (const std::optional<ApplicationDescriptor> chosen = selection->getSelectedDescriptor())
                host->refreshSettings(chosen->getPrefName());
        }
    }
    // If performFinish() declines, the window stays open although the store has been saved. done()
    // goes around reject(), so the question is not asked a second time.
    if (m_wizard->performFinish())
        done(QDialog::Accepted);
}

void ApplicationIntegrationWizardDialog::cancelPressed()
{
    // Leads to the override below, which asks before closing.
    reject();
}

void ApplicationIntegrationWizardDialog::reject()
{
    // Escape and the close box come here as well: the same question.
    bool leave = false;
    // leave turns true only if confirmLeave() runs to its end and agrees; in any other case the
    // window stays open.
    ListenerBase::guard([this, &leave]() { leave = confirmLeave(); });
    if (leave)
        QDialog::reject();
}

void ApplicationIntegrationWizardDialog::helpPressed()
{
    if (m_current)
        m_current->performHelp();
}
