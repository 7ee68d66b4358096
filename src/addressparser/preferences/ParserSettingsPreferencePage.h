#pragma once

#include "ParserPageBase.h"

#include <QCheckBox>
#include <QList>
#include <QPointer>
#include <QRadioButton>

class QGroupBox;

/// Which parser runs and with which steps, how streets are written, and
/// what happens to countries and states.
class ParserSettingsPreferencePage : public ParserPageBase {
public:
    bool performOk() override;
    void performDefaults() override;
    QString helpPage() const override { return QStringLiteral("pref_parser_settings.htm"); }

    QRadioButton* germanRadio() const { return m_german.data(); }
    QRadioButton* internationalRadio() const { return m_international.data(); }
    /// Name, Company, Job Title, Address, Phone, Email, URL.
    QList<QCheckBox*> partBoxes() const;
    /// Automatic, DE schema, US schema.
    QList<QRadioButton*> schemaRadios() const;
    QCheckBox* suppressCountry() const { return m_suppressCountry.data(); }
    QCheckBox* translateCountries() const { return m_translateCountries.data(); }
    QCheckBox* suppressState() const { return m_suppressState.data(); }
    QCheckBox* guessState() const { return m_guessState.data(); }
    QGroupBox* activePartsGroup() const { return m_activeParts.data(); }

    /// The seven keys of the part boxes, in their order.
    static const QStringList& partKeys();

protected:
    QWidget* createContents(QWidget* parent) override;

private:
    void load();
    void showSchema(const QString& schema);
    void updateEnablement();

    QPointer<QRadioButton> m_german;
    QPointer<QRadioButton> m_international;
    QList<QPointer<QCheckBox>> m_parts;
    QList<QPointer<QRadioButton>> m_schemas;
    QPointer<QCheckBox> m_suppressCountry;
    QPointer<QCheckBox> m_translateCountries;
    QPointer<QCheckBox> m_suppressState;
    QPointer<QCheckBox> m_guessState;
    QPointer<QGroupBox> m_activeParts;
};
