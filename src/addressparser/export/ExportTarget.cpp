#include "ExportTarget.h"

#include "ExportApplicationHost.h"
#include "addressparser/model/AddressVO.h"
#include "util/AssertUtil.h"
#include "util/JavaString.h"
#include "util/PreferenceStore.h"
#include "viewutils/ProgressThreadManager.h"

ExportTarget::ExportTarget()
    : m_application(ExportHostHolder::getDefault())
{
}

PreferenceStore* ExportTarget::getPreferenceStore() const
{
    PreferenceStore* store = m_application->getPreferenceStore();
    AssertUtil::isNotNull(store, QStringLiteral("PreferenceStore"));
    return store;
}

bool ExportTarget::isEnabled() const
{
    return getPreferenceStore()->getBoolean(QStringLiteral("app.") + getId() + QStringLiteral(".enabled"));
}

QString ExportTarget::getPath() const
{
    return getPreferenceStore()->getString(QStringLiteral("app.") + getId() + QStringLiteral(".path"));
}

ApplicationDescriptor ExportTarget::getDescriptor() const
{
    return ApplicationDescriptor(getId(), getLabel(), getName(), getIconName(), getPrefName(),
                                 getPreferencePageClass(), isAvailable());
}

QString ExportTarget::jobTitle() const
{
    QString title = getName();
    if (const std::shared_ptr<AddressVO> contact = getContactRef()) {
        const QString nameOrCompany = JavaString::trim(contact->getNameOrCompany());
        if (!nameOrCompany.isEmpty())
            title += QStringLiteral(" - ") + nameOrCompany;
    }
    return title;
}

void ExportTarget::startExport(QWidget* shell)
{
    m_shell = shell;
    std::shared_ptr<ExportTarget> self = shared_from_this();
    const std::shared_ptr<AddressVO> contact = getContactRef();
    const QString rawText = contact && !contact->getRawInputText().isNull() ? contact->getRawInputText()
                                                                            : QStringLiteral("");
    ProgressThreadManager* manager = m_application->getProgressManager();
    AssertUtil::isNotNull(manager, QStringLiteral("ProgressThreadManager"));
    manager->startJob([self](ProgressMonitor& monitor) { self->runExport(monitor); }, jobTitle(), rawText);
}
