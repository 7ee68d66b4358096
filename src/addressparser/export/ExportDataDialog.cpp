#include "addressparser/export/ExportDataDialog.h"

#include "addressparser/IMainWindow.h"
#include "util/JavaString.h"
#include "util/Messages.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ListenerBase.h"
#include "viewutils/MainWindowInterface.h"
#include "viewutils/ProgressThreadRunner.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ExportDataDialog::ExportDataDialog(QWidget* parent, std::shared_ptr<ProgressThreadRunner> job)
    : QDialog(parent), m_job(std::move(job))
{
    setModal(true);
    setWindowTitle(m_job ? m_job->getTitle() : QString());
    auto* layout = new QVBoxLayout(this);
    m_text = new QPlainTextEdit(this);
    m_text->setMinimumSize(200, 100);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap); // long lines scroll, as the input field shows them
    m_text->setPlainText(m_job ? m_job->getData() : QString());
    layout->addWidget(m_text, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setDefault(true);
    m_copy = buttons->addButton(ViewUtilsMessages::getString(QStringLiteral("ProgressStopBar_Copy_To_ParseField")),
                                QDialogButtonBox::ActionRole);
    m_copy->setAutoDefault(false);
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, [this]() { ListenerBase::guard([this]() { buttonPressed(QDialog::Accepted); }); });
    connect(m_copy, &QPushButton::clicked, this, [this]() { ListenerBase::guard([this]() { buttonPressed(kCopyId); }); });
}

void ExportDataDialog::buttonPressed(int id)
{
    if (id == kCopyId) {
        const QString text = JavaString::trim(m_text->toPlainText());
        // The job keeps the window it was started from; only the main window
        // can take input text.
        if (auto* window = dynamic_cast<IMainWindow*>(m_job ? m_job->getWindow() : nullptr))
            window->showText(text.isNull() ? QStringLiteral("") : text, true);
    } else if (id == QDialog::Accepted) {
        accept();
    }
}

void ExportDataDialog::openFor(QWidget* parent, const std::shared_ptr<ProgressThreadRunner>& job)
{
    ExportDataDialog dialog(parent, job);
    DialogAnswerSeam::exec(dialog, DialogRequest{QStringLiteral("exportData"), dialog.windowTitle(),
                                                 job ? job->getData() : QString(), QString()});
}
