#include "ApplicationRegistry.h"

#include "ExportApplication.h"
#include "ExportSettingsContribution.h"
#include "OutlookExport.h"
#include "util/AppLogger.h"
#include "util/KvException.h"
#include "util/PreferenceStore.h"
#include "vcard/VCardExport.h"
#include "viewutils/UiHelper.h"

#include <exception>

namespace {
AppLogger* registryLog()
{
    static AppLogger* const LOG = AppLogger::getLogger(QStringLiteral("ApplicationRegistry"));
    return LOG;
}

// A failure while making or asking one target costs that target only.
template <typename Work>
bool reported(Work work)
{
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        UiHelper::showException(e);
    } catch (...) {
        UiHelper::showException(RuntimeException(QStringLiteral("Unknown failure of an export target")));
    }
    return false;
}
} // namespace

std::shared_ptr<ExportApplication> ApplicationRegistry::instantiate(const QString& targetClass,
                                                                    const QVariant& parameter) const
{
    const TargetFactory factory = targetFactory(targetClass);
    if (!factory)
        throw RuntimeException(QStringLiteral("Cannot load export target class ") + targetClass);
    std::shared_ptr<ExportApplication> target = factory();
    if (!target)
        throw RuntimeException(QStringLiteral("Cannot create export target ") + targetClass);
    target->setParameter(parameter);
    return target;
}

std::shared_ptr<ExportApplication> ApplicationRegistry::tryInstantiate(const ApplicationEntry& entry) const
{
    std::shared_ptr<ExportApplication> target;
    reported([&]() { target = instantiate(entry.targetClass, entry.parameter); });
    return target;
}

template <typename Visit>
QList<ApplicationDescriptor> ApplicationRegistry::collect(const QList<ApplicationEntry>& entries, Visit visit) const
{
    QList<ApplicationDescriptor> result;
    for (const ApplicationEntry& entry : entries) {
        reported([&]() {
            const std::shared_ptr<ExportApplication> target = instantiate(entry.targetClass, entry.parameter);
            visit(*target, result);
        });
    }
    return result;
}

QList<ApplicationDescriptor> ApplicationRegistry::getDescriptors()
{
    return collect(m_entries, [](ExportApplication& t, QList<ApplicationDescriptor>& out) {
        out.append(t.getDescriptor());
    });
}

QList<ApplicationDescriptor> ApplicationRegistry::getEnabledApplications()
{
    return collect(m_entries, [](ExportApplication& t, QList<ApplicationDescriptor>& out) {
        if (t.isEnabled())
            out.append(t.getDescriptor());
    });
}

QList<ApplicationDescriptor> ApplicationRegistry::getDescriptorsByPage()
{
    QStringList pages;
    return collect(m_entries, [&pages](ExportApplication& t, QList<ApplicationDescriptor>& out) {
        const QString page = t.getPreferencePageClass();
        if (pages.contains(page))
            return;
        const ApplicationDescriptor d = t.getDescriptor();
        pages.append(page);
        out.append(d);
    });
}

QList<ApplicationDescriptor> ApplicationRegistry::getClassInstances()
{
    QList<ApplicationEntry> entries;
    for (const QString& targetClass : std::as_const(m_classes))
        entries.append(ApplicationEntry{QString(), targetClass, QVariant(), this});
    return collect(entries, [](ExportApplication& t, QList<ApplicationDescriptor>& out) {
        out.append(t.getDescriptor());
    });
}

QList<ApplicationDescriptor> ApplicationRegistry::getAllApplications()
{
    return getDescriptorsByPage() + getClassInstances();
}

std::shared_ptr<ExportApplication> ApplicationRegistry::getApplication(const QString& key)
{
    if (key.isNull())
        return nullptr;
    for (const ApplicationEntry& entry : std::as_const(m_entries)) {
        if (entry.key == key)
            return tryInstantiate(entry);
    }
    return nullptr;
}

std::shared_ptr<ExportSettingsContribution> ApplicationRegistry::getNamedInstance(const QString& key)
{
    if (key.isNull())
        return nullptr;
    for (const ApplicationEntry& entry : std::as_const(m_namedEntries)) {
        if (entry.key != key)
            continue;
        std::shared_ptr<ExportSettingsContribution> made;
        reported([&]() {
            const ContributionFactory factory = contributionFactory(entry.targetClass);
            if (!factory)
                throw RuntimeException(QStringLiteral("Cannot load settings class ") + entry.targetClass);
            made = factory();
        });
        return made;
    }
    return nullptr;
}

QList<ApplicationDescriptor> ApplicationRegistry::getDescriptorsWithSamePage(const QString& id)
{
    QList<ApplicationDescriptor> result;
    if (id.isNull())
        return result;
    bool known = false;
    for (const ApplicationEntry& entry : std::as_const(m_entries))
        known = known || entry.key == id;
    if (!known)
        return result;

    QList<std::shared_ptr<ExportApplication>> instances;
    QString page;
    bool found = false;
    for (const ApplicationEntry& entry : std::as_const(m_entries)) {
        std::shared_ptr<ExportApplication> target = tryInstantiate(entry);
        instances.append(target);
        if (!found && target) {
            reported([&]() {
                if (target->getId() == id) {
                    page = target->getPreferencePageClass();
                    found = true;
                }
            });
        }
    }
    if (!found)
        return result;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        std::shared_ptr<ExportApplication> target = instances.value(i);
        if (!target)
            target = tryInstantiate(m_entries[i]);
        if (!target)
            continue;
        reported([&]() {
            if (target->getPreferencePageClass() == page)
                result.append(target->getDescriptor());
        });
    }
    return result;
}

void ApplicationRegistry::log(const QString& text)
{
    registryLog()->error(text.isNull() ? QStringLiteral("null") : text);
}

void ApplicationRegistry::clear()
{
    m_entries.clear();
    m_classes.clear();
    m_namedEntries.clear();
}

void ApplicationRegistry::addNamedClass(const QString& key, const QString& targetClass)
{
    if (key.isNull() || targetClass.isNull())
        return;
    m_namedEntries.append(ApplicationEntry{key, targetClass, QVariant(), this});
}

void ApplicationRegistry::removeApplication(const QString& key)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].key == key) {
            m_entries.removeAt(i);
            return;
        }
    }
}

void ApplicationRegistry::addApplication(const QString& key, const QString& targetClass, const QVariant& parameter)
{
    if (key.isNull() || targetClass.isNull())
        return;
    m_entries.append(ApplicationEntry{key, targetClass, parameter, this});
}

void ApplicationRegistry::addApplication(const QString& key, const QString& targetClass)
{
    addApplication(key, targetClass, QVariant());
}

void ApplicationRegistry::addClass(const QString& targetClass)
{
    m_classes.append(targetClass);
}

// --- DefaultApplicationRegistry ---

ApplicationRegistry::TargetFactory DefaultApplicationRegistry::targetFactory(const QString& targetClass) const
{
    if (targetClass == QLatin1String("OutlookExport"))
        return []() -> std::shared_ptr<ExportApplication> { return std::make_shared<OutlookExport>(); };
    if (targetClass == QLatin1String("VCardExport"))
        return []() -> std::shared_ptr<ExportApplication> { return std::make_shared<VCardExport>(); };
    return {};
}

ApplicationRegistry::ContributionFactory DefaultApplicationRegistry::contributionFactory(const QString&) const
{
    return {}; // no target of this program has tray settings
}

void DefaultApplicationRegistry::registerTarget(const QString& key, const QString& targetClass)
{
    try {
        if (!targetFactory(targetClass))
            throw RuntimeException(QStringLiteral("No such export target class: ") + targetClass);
        addApplication(key, targetClass);
    } catch (...) {
        log(targetClass + QStringLiteral(" not loadable"));
    }
}

void DefaultApplicationRegistry::registerApplications()
{
    clear();
    registerTarget(QStringLiteral("Outlook"), QStringLiteral("OutlookExport"));
    registerTarget(QStringLiteral("VCard"), QStringLiteral("VCardExport"));
}

void OutlookRegistration::registerWith(ApplicationRegistration& registration)
{
    registration.addApplication(QStringLiteral("Outlook"), QStringLiteral("OutlookExport"));
}

bool EnabledApplicationsCheck::anyEnabled(ApplicationQuery& query, PreferenceStore& store)
{
    for (const ApplicationDescriptor& d : query.getDescriptorsByPage()) {
        if (store.getBoolean(QStringLiteral("app.") + d.getLabel() + QStringLiteral(".enabled")))
            return true;
    }
    return false;
}
