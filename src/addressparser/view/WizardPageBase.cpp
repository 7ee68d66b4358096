#include "WizardPageBase.h"

#include "ApplicationIntegrationWizard.h"
#include "ApplicationIntegrationWizardDialog.h"

#include "addressparser/export/ExportMessages.h"
#include "viewutils/ListenerBase.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

WizardPageBase::WizardPageBase(ApplicationIntegrationWizard* wizard, const QString& pageName)
    : m_wizard(wizard), m_name(pageName), m_title(ExportMessages::getString(pageName))
{
}

WizardPageBase::~WizardPageBase()
{
    delete m_control.data();
}

void WizardPageBase::createControl(QWidget* parent)
{
    if (m_control)
        return;
    auto* outer = new QWidget(parent);
    outer->setObjectName(QStringLiteral("wizardPage_") + m_name);
    m_control = outer;
    auto* grid = new QGridLayout(outer);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);

    auto* steps = new QWidget(outer);
    steps->setObjectName(QStringLiteral("steps"));
    auto* stepLayout = new QVBoxLayout(steps);
    stepLayout->setContentsMargins(0, 0, 0, 0);
    stepLayout->setSpacing(0);
    const QList<WizardPageBase*> pages = m_wizard->getPages();
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            auto* line = new QFrame(steps);
            line->setFrameShape(QFrame::HLine);
            line->setFixedHeight(1);
            stepLayout->addWidget(line);
        }
        auto* label = new QLabel(QString::number(i + 1) + QStringLiteral(". ") + pages[i]->getTitle(), steps);
        label->setFixedHeight(70);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setCursor(Qt::PointingHandCursor);
        label->setProperty("wizardStep", i);
        if (pages[i] == this) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
        }
        label->installEventFilter(this);
        stepLayout->addWidget(label);
        m_stepLabels.append(label);
    }
    stepLayout->addStretch(1);
    grid->addWidget(steps, 0, 0, Qt::AlignTop);

    auto* line = new QFrame(outer);
    line->setFrameShape(QFrame::VLine);
    line->setFixedWidth(1);
    grid->addWidget(line, 0, 1);
    grid->setColumnStretch(2, 1);
    createPageContents(outer);
}

bool WizardPageBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const QVariant step = watched->property("wizardStep");
        if (step.isValid()) {
            ListenerBase::guard([this, step]() {
                const QList<WizardPageBase*> pages = m_wizard->getPages();
                const int index = step.toInt();
                if (index >= 0 && index < pages.size() && m_wizard->getDialog())
                    m_wizard->getDialog()->showPage(pages[index]);
            });
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

WizardPageBase* WizardPageBase::getNextPage()
{
    const QList<WizardPageBase*> pages = m_wizard->getPages();
    const qsizetype index = pages.indexOf(this);
    return index >= 0 && index + 1 < pages.size() ? pages[index + 1] : nullptr;
}

bool WizardPageBase::canFlipToNextPage()
{
    return isPageComplete() && getNextPage() != nullptr;
}

void WizardPageBase::setPageComplete(bool complete)
{
    m_complete = complete;
    changed();
}

void WizardPageBase::setTitle(const QString& title)
{
    m_title = title;
    changed();
}

void WizardPageBase::setDescription(const QString& description)
{
    m_description = description;
    changed();
}

void WizardPageBase::setMessage(const QString& message)
{
    m_message = message;
    changed();
}

void WizardPageBase::setErrorMessage(const QString& message)
{
    m_errorMessage = message;
    changed();
}

void WizardPageBase::changed()
{
    ApplicationIntegrationWizardDialog* dialog = m_wizard->getDialog();
    if (dialog && dialog->getCurrentPage() == this) {
        dialog->updateTitleBar();
        dialog->updateButtons();
    }
}
