/*
 * Builds and runs an error box whose text joins a message, a label from the message catalogue and
 * the reason. A press of the second button and an answer from the dialog answer seam both end in
 * modifyProxy(), which asks the main window for the proxy preferences. The message and the reason
 * are also kept as members, because openModal() hands them to the seam as separate fields.
 */
#include "ModifyProxyErrorDialog.h"

#include "IdDialog.h"

#include "addressparser/IMainWindow.h"
#include "util/Messages.h"
#include "viewutils/DialogAnswerSeam.h"
#include "viewutils/ListenerBase.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

ModifyProxyErrorDialog::ModifyProxyErrorDialog(QWidget* parent, IMainWindow* application, const QString& title,
                                               const QString& message, const QString& reason)
    : QDialog(parent), m_application(application), m_message(message), m_reason(reason)
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout();
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    row->addWidget(icon);
    auto* text = new QLabel(message + QStringLiteral("\n\n") +
                                AddressParserMessages::getString(QStringLiteral("ModifyProxyErrorDialog_Reason")) +
                                QStringLiteral("\n") + reason,
                            this);
    text->setObjectName(QStringLiteral("message"));
    // Plain text keeps markup characters in the message or the reason from being read as rich
    // text.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    row->addWidget(text, 1);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setDefault(true);
    QPushButton* proxy = buttons->addButton(QStringLiteral("Modify Proxy"), QDialogButtonBox::ActionRole);
    proxy->setObjectName(QStringLiteral("button1024"));
    proxy->setProperty("buttonId", MODIFY_PROXY);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(proxy, &QPushButton::clicked, this, [this] { ListenerBase::guard([this] { modifyProxy(); }); });
    layout->addWidget(buttons);
}

void ModifyProxyErrorDialog::modifyProxy()
{
    // Without a main window the press does nothing.
    if (m_application)
        m_application->openPreferences(QStringLiteral("proxyPreference"), false);
}

void ModifyProxyErrorDialog::openModal()
{
    const int answer = DialogAnswerSeam::exec(*this, {QStringLiteral("modifyProxyError"), windowTitle(), m_message, m_reason});
    // A real click has already run modifyProxy() through the button's connection, so the answer is
    // acted on only when a handler supplied it; otherwise the preferences could be opened twice.
    if (DialogAnswerSeam::hasHandler() && IdDialog::buttonOfAnswer(answer) == MODIFY_PROXY)
        modifyProxy();
}
