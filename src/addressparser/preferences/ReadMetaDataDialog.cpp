#include "ReadMetaDataDialog.h"

#include "MetaDataPreferenceDialog.h"
#include "UserDefinedFieldsLinkArea.h"
#include "util/JavaString.h"
#include "util/Messages.h"
#include "viewutils/DialogAnswerSeam.h"

#include <QMessageBox>

namespace {
QString msg(const char* key)
{
    return AddressParserMessages::getString(QString::fromLatin1(key));
}
} // namespace

ReadMetaDataDialog::ReadMetaDataDialog(std::shared_ptr<MetaDataPreferenceDialog> preferenceDialog, QString newNames,
                                       QString updatedNames)
    : m_preferenceDialog(std::move(preferenceDialog)), m_newNames(std::move(newNames)), m_updatedNames(std::move(updatedNames))
{
}

ReadMetaDataDialog::~ReadMetaDataDialog()
{
    if (m_dialog)
        delete m_dialog.data();
}

QString ReadMetaDataDialog::noticeText() const
{
    return MessageFormat::format(msg("ReadMetaDataDialog_UserDefiniedFieldsUpdateDesc"), {m_newNames, m_updatedNames});
}

void ReadMetaDataDialog::run()
{
    QWidget* parent = m_preferenceDialog ? m_preferenceDialog->window() : nullptr;
    if (m_newNames.isEmpty() && m_updatedNames.isEmpty()) {
        QMessageBox box(QMessageBox::Information, msg("ReadMetaDataDialog_UserDefiniedFields"),
                        msg("ReadMetaDataDialog_New_UserDefiniedFields_are_not_available"), QMessageBox::Ok, parent);
        DialogAnswerSeam::exec(box, DialogRequest{QStringLiteral("information"), box.windowTitle(), box.text(), QString()});
        return;
    }
    if (m_preferenceDialog)
        m_preferenceDialog->resetDefinitionsPage();
    if (m_dialog)
        delete m_dialog.data();
    m_dialog = new UserDefinedFieldsLinkArea(parent, noticeText(), this);
    m_dialog->setWindowTitleText(msg("ReadMetaDataDialog_UserDefiniedFields"));
    m_dialog->openDialog();
}

void ReadMetaDataDialog::openDefinitionsPage()
{
    if (m_dialog)
        m_dialog->close();
    if (m_preferenceDialog)
        m_preferenceDialog->showDefinitionsPage();
}
