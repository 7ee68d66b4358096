#include "viewutils/SimpleDialog.h"

#include "viewutils/DialogAnswerSeam.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

SimpleDialog::SimpleDialog(QWidget* parent, SimpleDialogHelper* helper) : QDialog(parent), m_helper(helper)
{
}

void SimpleDialog::ensureBuilt()
{
    if (m_built)
        return;
    m_built = true;
    auto* layout = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area, 1);
    if (m_helper != nullptr) {
        if (QWidget* contents = m_helper->createContents(area))
            areaLayout->addWidget(contents);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

int SimpleDialog::openModal(const QString& kind)
{
    ensureBuilt();
    const bool answered = DialogAnswerSeam::hasHandler();
    const int answer = DialogAnswerSeam::exec(*this, DialogRequest{kind, windowTitle(), QString(), QString()});
    if (!answered)
        return answer;
    // An answered dialog never runs its loop: close it with the answer so the
    // close path (helper, owner callback) runs as it would for the user.
    done(answer);
    return result();
}

void SimpleDialog::done(int result)
{
    if (m_helper != nullptr)
        m_helper->setResult(result);
    QDialog::done(result);
}
