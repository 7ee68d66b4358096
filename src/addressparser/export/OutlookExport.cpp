/*
 * Hands the current contact to Outlook as a vCard file. The program path and then the contact are
 * checked first, each failure with its own message, so no file is written for an export that
 * cannot start. Only then is the card built, written and passed to the launcher.
 */
#include "OutlookExport.h"

#include "addressparser/model/AddressVO.h"
#include "platform/Platform.h"
#include "platform/ProcessLauncher.h"
#include "util/AppLogger.h"
#include "util/ExportException.h"
#include "util/JavaString.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"
#include "vcard/VCardBuilder.h"
#include "vcard/VCardTempFile.h"

#include <QFileInfo>

namespace {
QString text(const char* key)
{
    return ExportEditionMessages::getString(QLatin1String(key));
}

// Blanks-only text counts as missing, for the path as well as the contact fields.
bool blank(const QString& s)
{
    return s.isNull() || JavaString::trim(s).isEmpty();
}
} // namespace

void OutlookExport::runExport(ProgressMonitor&)
{
    const QString raw = getPreferenceStore()->getString(QStringLiteral("app.Outlook.path"));
    if (blank(raw))
        throw ExportException(text("OutlookExport_Please_set_the_path_to_outlook_exe_under_preferences"));
    if (!QFileInfo::exists(raw))
        throw ExportException(MessageFormat::format(
            text("OutlookExport_The_path_0_is_not_a_valid_path_to_outlook_exe_Please_check_the_preferences"), QStringList{raw}));
    const AddressVO* contact = getContact();
    // The null test must come first, as the getters are called on the contact. One of last name,
    // first name or company is enough.
    if (contact == nullptr
        || (blank(contact->getLast_Name()) && blank(contact->getFirst_Name()) && blank(contact->getCompany())))
        throw ExportException(text("OutlookExport_Please_fill_name_or_company_field"));

    const QString card = VCardBuilder(contact).buildVCardText();
    // Failures in writing the file or starting the program are logged with their cause, and the
    // user gets one general message. The checks above throw outside this block, so their specific
    // messages get through.
    try {
        const QString path = VCardTempFile::write(card.toUtf8());
        Platform::processLauncher()->startDetached(raw, {QStringLiteral("/v"), path});
    } catch (const std::exception& e) {
        static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("OutlookExport"));
        LOG->errorWithCause(QStringLiteral("Cannot start Outlook"), e);
        throw ExportException(text("OutlookExport_Cannot_export_to_outlook_Please_check_the_preferences"));
    }
}
