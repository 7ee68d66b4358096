#include "IdDialog.h"

#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ListenerBase.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

IdDialog::IdDialog(QWidget* parent) : QDialog(parent)
{
    setModal(true);
}

void IdDialog::create()
{
    if (m_created)
        return;
    m_created = true;
    auto* layout = new QVBoxLayout(this);
    auto* area = new QWidget(this);
    auto* areaLayout = new QVBoxLayout(area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    areaLayout->addWidget(createDialogArea(area));
    layout->addWidget(area, 1);
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("buttonBar"));
    m_buttonBar = new QHBoxLayout(bar);
    m_buttonBar->setContentsMargins(0, 0, 0, 0);
    m_buttonBar->addStretch(1);
    createButtonsForButtonBar();
    layout->addWidget(bar);
}

int IdDialog::open(const QString& kind)
{
    create();
    m_returnCode = CANCEL;
    const int answer = DialogAnswerSeam::exec(*this, {kind, windowTitle(), QString(), QString()});
    // An answering test stands for the user: its answer is the id of the
    // button pressed.
    if (DialogAnswerSeam::hasHandler())
        buttonPressed(buttonOfAnswer(answer));
    return m_returnCode;
}

int IdDialog::buttonOfAnswer(int answer)
{
    if (answer >= PRESS)
        return answer - PRESS;
    return answer == 0x00000400 ? OK : answer;
}

void IdDialog::createButtonsForButtonBar()
{
    createButton(OK, okLabel(), true);
    createButton(CANCEL, cancelLabel(), false);
}

QString IdDialog::okLabel()
{
    return QDialogButtonBox(QDialogButtonBox::Ok).buttons().value(0)->text();
}

QString IdDialog::cancelLabel()
{
    return QDialogButtonBox(QDialogButtonBox::Cancel).buttons().value(0)->text();
}

QPushButton* IdDialog::createButton(int id, const QString& label, bool defaultButton)
{
    auto* button = new QPushButton(label, m_buttonBar->parentWidget());
    button->setObjectName(QStringLiteral("button%1").arg(id));
    button->setProperty("buttonId", id);
    button->setAutoDefault(false);
    button->setDefault(defaultButton);
    const QFontMetrics metrics(font());
    button->setMinimumWidth(qMax(button->sizeHint().width(), metrics.averageCharWidth() * 61 / 4));
    connect(button, &QPushButton::clicked, this, [this, id] { ListenerBase::guard([this, id] { buttonPressed(id); }); });
    m_buttonBar->addWidget(button);
    m_buttons.insert(id, button);
    return button;
}

void IdDialog::buttonPressed(int id)
{
    if (id == OK)
        okPressed();
    else if (id == CANCEL)
        cancelPressed();
}

void IdDialog::okPressed()
{
    finish(OK);
}

void IdDialog::cancelPressed()
{
    finish(CANCEL);
}

void IdDialog::finish(int code)
{
    m_returnCode = code;
    done(code);
}

int IdDialog::horizontalUnits(int units) const
{
    return QFontMetrics(font()).averageCharWidth() * units / 4;
}

int IdDialog::verticalUnits(int units) const
{
    return QFontMetrics(font()).height() * units / 8;
}
