#pragma once

#include "MetaDataPreferenceDialog.h"

#include <QPointer>

class PreferenceDialogBase;

/// The program's preference dialog as the metadata notice uses it.
class PreferenceDialogMetaData : public MetaDataPreferenceDialog {
public:
    static constexpr const char* DEFINITIONS_NODE = "userDefinedFieldPreference";

    explicit PreferenceDialogMetaData(PreferenceDialogBase* dialog);

    QWidget* window() const override;
    /// A built definitions page reads the stored definitions again.
    void resetDefinitionsPage() override;
    void showDefinitionsPage() override;

private:
    QPointer<PreferenceDialogBase> m_dialog;
};
