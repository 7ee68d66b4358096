#pragma once

#include "PreferencePage.h"
#include "addressparser/input/ImportPreferenceKeys.h"

#include <QPointer>
#include <functional>

#include <QCheckBox>

/// Which data inputs the main view offers beside the raw text input (always
/// on): the KlickTel table input, switched by "IMPORT_KLICKTEL_ENABLED".
class ImportPreferencePage : public PreferencePage {
    Q_OBJECT
public:
    static inline const QString kNodeId = QStringLiteral("IMPORT");
    static inline const QString kHelpPage = QStringLiteral("pref_data_input.htm");
    static inline const QString IMPORT_VCARD_ENABLED = QString::fromLatin1(ImportPreferenceKeys::IMPORT_VCARD_ENABLED);
    static inline const QString IMPORT_CHARACTER_SEPARATED_VALUES_TABLE_ENABLED =
        QString::fromLatin1(ImportPreferenceKeys::IMPORT_CHARACTER_SEPARATED_VALUES_TABLE_ENABLED);
    static inline const QString IMPORT_CPD_EXHIBITOR_LIST_ENABLED =
        QString::fromLatin1(ImportPreferenceKeys::IMPORT_CPD_EXHIBITOR_LIST_ENABLED);
    static inline const QString IMPORT_KLICKTEL_ENABLED = QString::fromLatin1(ImportPreferenceKeys::IMPORT_KLICKTEL_ENABLED);

    /// Stores the KlickTel box, then has the main view rebuild its input area.
    bool performOk() override;
    /// KlickTel box off; nothing is stored until OK.
    void performDefaults() override;
    void performHelp() override;

    /// How the page has the main view rebuild its input area (posted to the
    /// GUI thread by whoever installs it); none installed: nothing.
    static void setUserFieldAreaRefresh(std::function<void()> refresh);

    QCheckBox* rawBox() const { return m_raw.data(); }
    QCheckBox* klickTelBox() const { return m_klickTel.data(); }

protected:
    QWidget* createContents(QWidget* parent) override;

private:
    QPointer<QCheckBox> m_raw;
    QPointer<QCheckBox> m_klickTel;
};
