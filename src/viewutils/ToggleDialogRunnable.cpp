#include "viewutils/ToggleDialogRunnable.h"

#include "viewutils/NotifyingDialog.h"
#include "viewutils/ToggleDialogHelper.h"

#include <QApplication>
#include <QVBoxLayout>

ToggleDialogRunnable::ToggleDialogRunnable(QCoreApplication* display, ToggleDialogContentCreator* creator,
                                           int* returnCode, bool* showAgain)
    : m_display(display)
    , m_creator(creator)
    , m_returnCode(returnCode)
    , m_showAgain(showAgain)
{
}

void ToggleDialogRunnable::run()
{
    QWidget* parent = m_display != nullptr ? QApplication::activeWindow() : nullptr;
    NotifyingDialog dialog(parent, this, {});
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.openModal(QStringLiteral("toggleDialog"));
    const int code = m_result == QDialog::Accepted ? ToggleDialogHelper::OK : ToggleDialogHelper::CANCEL;
    if (m_returnCode != nullptr)
        *m_returnCode = code;
    if (code != ToggleDialogHelper::CANCEL && m_showAgain != nullptr)
        *m_showAgain = !m_delegator.isSelected();
}

QWidget* ToggleDialogRunnable::createContents(QWidget* parent)
{
    auto* area = new QWidget(parent);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_creator != nullptr) {
        if (QWidget* content = m_creator->createContents(area))
            layout->addWidget(content);
    }
    layout->addWidget(m_delegator.createControl(area), 0, Qt::AlignRight);
    return area;
}

void ToggleDialogRunnable::setResult(int result)
{
    m_result = result;
}
