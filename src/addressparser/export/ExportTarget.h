#pragma once

#include "ExportApplication.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class ExportApplicationHost;
class PreferenceStore;
class ProgressMonitor;

/// Base of every export target. A target is made for one export: the
/// selector gives it a copy of the record and starts it; the job thread then
/// runs runExport, which writes the record into the outside application.
class ExportTarget : public ExportApplication, public std::enable_shared_from_this<ExportTarget> {
public:
    /// Takes the application from ExportHostHolder ("Plugin not set" without one).
    ExportTarget();

    void setContact(std::shared_ptr<AddressVO> contact) override { m_contact = std::move(contact); }
    void setParameter(const QVariant& parameter) override { m_parameter = parameter; }
    /// "app.<id>.enabled"; false when never written.
    bool isEnabled() const override;
    /// The application's store; "Value of PreferenceStore is null." without one.
    virtual PreferenceStore* getPreferenceStore() const;
    QString getPrefName() const override { return getId(); }
    /// "app.<id>.path"; "" when unset.
    virtual QString getPath() const;
    QString getName() const override { return getId(); }
    /// The kept record; a subclass that keeps it elsewhere overrides this
    /// together with setContact, and every reader goes through it.
    virtual std::shared_ptr<AddressVO> getContactRef() const { return m_contact; }
    QVariant getParameter() const { return m_parameter; }
    ApplicationDescriptor getDescriptor() const override;
    /// Writes the kept record; runs on the job thread. Fails with
    /// ExportException (or anything else); UserCancelExportException cancels.
    virtual void runExport(ProgressMonitor& monitor) = 0;
    const AddressVO* getContact() const { return getContactRef().get(); }

    ExportApplicationHost* getPlugin() const { return m_application; }
    /// The job's title: the name, and " - " + the trimmed name-or-company text when there is one.
    QString jobTitle() const;
    /// Starts the job through the main window's job manager. The target
    /// must be owned by a shared pointer (the registry makes it so).
    void startExport(QWidget* shell) override;
    /// The window the export was started from (may be gone).
    QWidget* getShell() const { return m_shell.data(); }

private:
    ExportApplicationHost* m_application;
    std::shared_ptr<AddressVO> m_contact;
    QVariant m_parameter;
    QPointer<QWidget> m_shell;
};
