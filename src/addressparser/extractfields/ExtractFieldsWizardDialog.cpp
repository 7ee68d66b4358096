/*
 * Shows the wizard's pages in a stack and moves between them. nextPressed() asks the current page
 * for its successor, records the current page there as the way back and calls showPage();
 * backPressed() follows that record. showPage() switches the page, the title and the description
 * together, then lets updateButtons() work out Back, Next and Finish. The button and help handlers
 * run through ListenerBase::guard.
 */
#include "ExtractFieldsWizardDialog.h"

#include "ExtractFieldsInputWizard.h"
#include "WebFormWizardPage.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/UiHelper.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

ExtractFieldsWizardDialog::ExtractFieldsWizardDialog(QWidget* parent, std::shared_ptr<WebFormHelpService> helpService,
                                                     PreferenceStore* store)
    : QDialog(parent), m_wizard(std::make_unique<ExtractFieldsInputWizard>(std::move(helpService), store))
{
    // Set before the page controls are built, so that a page can already reach the dialog through
    // the wizard. An updateButtons() arriving that early returns at once, as there is no current
    // page yet.
    m_wizard->setContainer(this);
    setModal(true);
    setWindowTitle(m_wizard->getWindowTitle());
    resize(getInitialSize());

    auto* layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_description = new QLabel(this);
    m_description->setWordWrap(true);
    layout->addWidget(m_title);
    layout->addWidget(m_description);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);
    m_stack = new QStackedWidget(this);
    layout->addWidget(m_stack, 1);

    for (const auto& page : m_wizard->getPages()) {
        // A page without a control still gets a holder, so stack index i stays equal to page index
        // i, which showPage() relies on.
        auto* holder = new QWidget(m_stack);
        auto* holderLayout = new QVBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        page->createControl(holder);
        if (page->getControl())
            holderLayout->addWidget(page->getControl());
        m_stack->addWidget(holder);
    }

    auto* buttons = new QDialogButtonBox(this);
    // The texts of Qt's own wizard, so Qt's catalogue translates them.
    m_back = buttons->addButton(QCoreApplication::translate("QWizard", "< &Back"), QDialogButtonBox::ActionRole);
    m_next = buttons->addButton(QCoreApplication::translate("QWizard", "&Next >"), QDialogButtonBox::ActionRole);
    // The roles only arrange the buttons, because the box's accepted and rejected signals are not
    // connected. Closing goes through the clicked handlers below, so Finish can fail without
    // closing the dialog.
    m_finish = buttons->addButton(QCoreApplication::translate("QWizard", "&Finish"), QDialogButtonBox::AcceptRole);
    m_cancel = buttons->addButton(QDialogButtonBox::Cancel);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in an input
    // field would then press one of them.
    for (QPushButton* b : {m_back.data(), m_next.data(), m_finish.data(), m_cancel.data()}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    layout->addWidget(buttons);
    connect(m_back, &QPushButton::clicked, this, [this] { ListenerBase::guard([this] { backPressed(); }); });
    connect(m_next, &QPushButton::clicked, this, [this] { ListenerBase::guard([this] { nextPressed(); }); });
    connect(m_finish, &QPushButton::clicked, this, [this] { ListenerBase::guard([this] { finishPressed(); }); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { ListenerBase::guard([this] { cancelPressed(); }); });
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] { ListenerBase::guard([this] { helpPressed(); }); });

    // Has to come last: showPage() uses the title, the description, the stack and the buttons.
    showPage(m_wizard->getStartingPage());
}

ExtractFieldsWizardDialog::~ExtractFieldsWizardDialog()
{
    // The page controls go first, while the wizard and its mapping editor,
    // which their listeners reach, still exist.
    m_wizard->setContainer(nullptr);
    // Left to QWidget's own destructor, the stack would be deleted only after the member m_wizard
    // is gone. If the stack no longer exists, the QPointer is null and the delete does nothing.
    delete m_stack.data();
}

void ExtractFieldsWizardDialog::showPage(WebFormWizardPage* page)
{
    if (!page)
        return;
    m_current = page;
    const auto& pages = m_wizard->getPages();
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i].get() == page)
            m_stack->setCurrentIndex(int(i));
    }
    m_title->setText(page->getTitle());
    m_description->setText(page->getDescription());
    updateButtons();
}

void ExtractFieldsWizardDialog::updateButtons()
{
    if (!m_current || !m_next)
        return;
    m_back->setEnabled(m_current->getPreviousPage() != nullptr);
    // Asks hasNextPage() and not getNextPage(), which can empty the manual page's table and must
    // not run on a mere button update.
    m_next->setEnabled(m_current->hasNextPage() && m_current->isPageComplete());
    m_finish->setEnabled(m_wizard->canFinish());
}

void ExtractFieldsWizardDialog::nextPressed()
{
    // Repeats the test behind the enabled state, since this method is public and can be called
    // without the button.
    if (!m_current || !m_current->hasNextPage() || !m_current->isPageComplete())
        return;
    WebFormWizardPage* next = m_current->getNextPage();
    if (!next)
        return;
    // Recorded on each move, so Back retraces the way taken and not the order in getPages(): from
    // the method page straight to the manual page, Back returns to the method page and skips the
    // automatic one.
    next->setPreviousPage(m_current);
    showPage(next);
}

void ExtractFieldsWizardDialog::backPressed()
{
    if (m_current && m_current->getPreviousPage())
        showPage(m_current->getPreviousPage());
}

void ExtractFieldsWizardDialog::finishPressed()
{
    if (!m_wizard->canFinish())
        return;
    try {
        // A false result leaves the dialog open without a message; only an exception is shown.
        if (m_wizard->performFinish())
            accept();
    } catch (const std::exception& e) {
        // The user's mapping stays on screen for another try.
        UiHelper::showExceptionInShell(e, this);
    }
}

void ExtractFieldsWizardDialog::cancelPressed()
{
    reject();
}

void ExtractFieldsWizardDialog::helpPressed()
{
    if (m_current)
        m_current->performHelp();
}
