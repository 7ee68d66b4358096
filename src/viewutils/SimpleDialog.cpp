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
    layout->addWidget(area, 1);
    if (m_helper != nullptr) {
        if (QWidget* contents = m_helper->createContents(area); contents != nullptr && contents->parentWidget() == area) {
            auto* areaLayout = new QVBoxLayout(area);
            areaLayout->setContentsMargins(0, 0, 0, 0);
            areaLayout->addWidget(contents);
        }
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

int SimpleDialog::openModal(const QString& kind)
{
    ensureBuilt();
    if (!DialogAnswerSeam::hasHandler())
        return DialogAnswerSeam::exec(*this, DialogRequest{kind, windowTitle(), QString(), QString()});
    // An answered dialog never runs its loop: close it with the answer so the
    // close path (helper, owner callback) runs as it would for the user.
    const int answer = DialogAnswerSeam::exec(*this, DialogRequest{kind, windowTitle(), QString(), QString()});
    done(answer);
    return result();
}

void SimpleDialog::done(int result)
{
    if (m_helper != nullptr)
        m_helper->setResult(result);
    QDialog::done(result);
}
