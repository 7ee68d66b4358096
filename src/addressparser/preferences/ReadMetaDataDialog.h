#pragma once

#include <QPointer>
#include <QString>
#include <memory>

#include "UserDefinedFieldsLinkArea.h"

class MetaDataPreferenceDialog;

/// Tells the user, on the GUI thread, which fields a metadata merge added
/// and which it updated, with a link to the field definitions.
class ReadMetaDataDialog {
public:
    ReadMetaDataDialog(std::shared_ptr<MetaDataPreferenceDialog> preferenceDialog, QString newNames,
                       QString updatedNames);
    ~ReadMetaDataDialog();

    void run();
    /// Closes the notice and shows the definitions page.
    void openDefinitionsPage();
    UserDefinedFieldsLinkArea* getDialog() const { return m_dialog.data(); }
    /// The notice's text, as run() shows it.
    QString noticeText() const;

private:
    QPointer<UserDefinedFieldsLinkArea> m_dialog;
    std::shared_ptr<MetaDataPreferenceDialog> m_preferenceDialog;
    QString m_newNames;
    QString m_updatedNames;
};
