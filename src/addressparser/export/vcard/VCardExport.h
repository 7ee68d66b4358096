#pragma once

#include "addressparser/export/ExportTarget.h"

#include "viewutils/TextViewerShell.h"

#include <QPointer>
#include <QStringList>

/// The target "VCard": shows the card in a text viewer, or, with
/// "vcard.call_program.enabled", writes it to a temporary file and starts the
/// configured program with the file as its last argument (no shell).
class VCardExport : public ExportTarget {
public:
    QString getId() const override { return QStringLiteral("VCard"); }
    QString getLabel() const override { return QStringLiteral("VCard"); }
    QString getIconName() const override { return QStringLiteral("vcard.gif"); }
    bool isAvailable() const override { return true; }
    QString getPreferencePageClass() const override { return QStringLiteral("VCardPreferencePage"); }
    void runExport(ProgressMonitor& monitor) override;

    void setViewer(TextViewerShell* viewer);
    TextViewerShell* getViewer() const;

    /// The program and its leading arguments from the settings:
    /// "vcard.call_program.name" as one path and "vcard.call_program.parameter"
    /// split like a command line; without a name, "vcard.call_program.command" split.
    static QStringList programCommand(const class PreferenceStore& store);

    /// The name Save proposes for the card: "<last name>, <first name>.vcf",
    /// else the company, else "contact.vcf"; characters no file name may
    /// hold are left out.
    static QString cardFileName(const class AddressVO& contact);

private:
    QPointer<TextViewerShell> m_viewer;
};
