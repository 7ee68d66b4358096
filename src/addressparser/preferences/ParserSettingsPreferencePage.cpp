#include "ParserSettingsPreferencePage.h"

#include "util/JavaString.h"
#include "util/Messages.h"
#include "util/PreferenceStore.h"
#include "viewutils/ListenerBase.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
QString msg(const char* key)
{
    return AddressParserMessages::getString(QStringLiteral("ParserSettingsPreferencePage_") + QLatin1String(key));
}
const QString kInternational = QStringLiteral("parser.international.active");
const QString kSchema = QStringLiteral("parser.address_schema");
const QString kTranslate = QStringLiteral("parser.translate_countries");
const QString kGuessState = QStringLiteral("parser.guess.state");
const QString kSuppressCountry = QStringLiteral("field.country.suppress");
const QString kSuppressState = QStringLiteral("field.state.suppress");
const QStringList kSchemaValues = {QStringLiteral("AUTO"), QStringLiteral("DE_SCHEMA"), QStringLiteral("US_SCHEMA")};
} // namespace

const QStringList& ParserSettingsPreferencePage::partKeys()
{
    static const QStringList keys = {QStringLiteral("parser.name.active"),  QStringLiteral("parser.company.active"),
                                     QStringLiteral("parser.job_title.active"), QStringLiteral("parser.address.active"),
                                     QStringLiteral("parser.phone.active"), QStringLiteral("parser.email.active"),
                                     QStringLiteral("parser.url.active")};
    return keys;
}

QList<QCheckBox*> ParserSettingsPreferencePage::partBoxes() const
{
    QList<QCheckBox*> boxes;
    for (const auto& box : m_parts)
        boxes.append(box.data());
    return boxes;
}

QList<QRadioButton*> ParserSettingsPreferencePage::schemaRadios() const
{
    QList<QRadioButton*> radios;
    for (const auto& radio : m_schemas)
        radios.append(radio.data());
    return radios;
}

QWidget* ParserSettingsPreferencePage::createContents(QWidget* parent)
{
    auto* composite = new QWidget(parent);
    auto* layout = new QVBoxLayout(composite);

    auto* selection = new QGroupBox(msg("Parser_Selection"), composite);
    auto* selectionLayout = new QVBoxLayout(selection);
    m_german = new QRadioButton(msg("Normal_Parser"), selection);
    m_international = new QRadioButton(msg("International_Parser"), selection);
    selectionLayout->addWidget(m_german);
    selectionLayout->addWidget(m_international);
    layout->addWidget(selection, 0, Qt::AlignLeft);

    m_activeParts = new QGroupBox(msg("Active_Parser"), composite);
    auto* partsLayout = new QGridLayout(m_activeParts);
    partsLayout->setContentsMargins(5, 5, 5, 5);
    partsLayout->setSpacing(5);
    partsLayout->setColumnStretch(0, 1);
    partsLayout->setColumnStretch(1, 1);
    int row = 0;
    const QString description = msg("Active_Parser_Desc");
    if (!JavaString::trim(description).isEmpty()) {
        auto* label = new QLabel(description, m_activeParts);
        label->setObjectName(QStringLiteral("activePartsDescription"));
        label->setWordWrap(true);
        partsLayout->addWidget(label, row++, 0, 1, 2);
    }
    const char* partTexts[] = {"Name", "Company", "JobTitle", "Address", "Phone", "Email", "URL"};
    for (int i = 0; i < 7; ++i) {
        auto* box = new QCheckBox(msg(partTexts[i]), m_activeParts);
        m_parts.append(box);
        partsLayout->addWidget(box, row + i / 2, i % 2);
    }
    layout->addWidget(m_activeParts);

    auto* schema = new QGroupBox(msg("AddressSchema"), composite);
    auto* schemaLayout = new QVBoxLayout(schema);
    // Radios of their own group, so that none may be on.
    auto* schemaGroup = new QButtonGroup(schema);
    schemaGroup->setExclusive(false);
    for (const char* text : {"Automatic", "DE_Schema", "US_Schema"}) {
        auto* radio = new QRadioButton(msg(text), schema);
        radio->setAutoExclusive(false);
        m_schemas.append(radio);
        schemaGroup->addButton(radio);
        schemaLayout->addWidget(radio);
    }
    QObject::connect(schemaGroup, &QButtonGroup::buttonClicked, schema, [this](QAbstractButton* clicked) {
        for (const auto& radio : m_schemas)
            radio->setChecked(radio == clicked);
    });
    layout->addWidget(schema, 0, Qt::AlignLeft);

    auto* misc = new QGroupBox(msg("Misc_Parser_Settings"), composite);
    auto* miscLayout = new QGridLayout(misc);
    miscLayout->setContentsMargins(5, 5, 5, 5);
    miscLayout->setSpacing(5);
    m_suppressCountry = new QCheckBox(msg("Suppress_Country"), misc);
    m_translateCountries = new QCheckBox(msg("Translate_Countries_using_Application_Language"), misc);
    m_suppressState = new QCheckBox(msg("Suppress_State"), misc);
    m_guessState = new QCheckBox(msg("Guess_State"), misc);
    miscLayout->addWidget(m_suppressCountry, 0, 0);
    miscLayout->addWidget(m_translateCountries, 0, 1);
    miscLayout->addWidget(m_suppressState, 1, 0);
    miscLayout->addWidget(m_guessState, 1, 1);
    for (QCheckBox* box : {m_suppressCountry.data(), m_suppressState.data()})
        QObject::connect(box, &QCheckBox::toggled, box, [this]() { ListenerBase::guard([this]() { updateEnablement(); }); });
    layout->addWidget(misc);
    layout->addStretch(1);
    load();
    return composite;
}

void ParserSettingsPreferencePage::updateEnablement()
{
    // A greyed box keeps its check; it is stored as it stands.
    m_translateCountries->setEnabled(!m_suppressCountry->isChecked());
    m_guessState->setEnabled(!m_suppressState->isChecked());
}

void ParserSettingsPreferencePage::showSchema(const QString& schema)
{
    for (int i = 0; i < m_schemas.size(); ++i)
        m_schemas[i]->setChecked(schema == kSchemaValues.at(i));
}

void ParserSettingsPreferencePage::load()
{
    PreferenceStore* prefs = getPreferenceStore();
    if (prefs == nullptr)
        return;
    const bool international = prefs->getBoolean(kInternational);
    m_international->setChecked(international);
    m_german->setChecked(!international);
    for (int i = 0; i < m_parts.size(); ++i)
        m_parts[i]->setChecked(prefs->getBoolean(partKeys().at(i)));
    showSchema(prefs->getString(kSchema));
    m_translateCountries->setChecked(prefs->getBoolean(kTranslate));
    m_guessState->setChecked(prefs->getBoolean(kGuessState));
    m_suppressCountry->setChecked(prefs->getBoolean(kSuppressCountry));
    m_suppressState->setChecked(prefs->getBoolean(kSuppressState));
    updateEnablement();
}

bool ParserSettingsPreferencePage::performOk()
{
    PreferenceStore* prefs = getPreferenceStore();
    if (prefs == nullptr || !m_international)
        return true;
    prefs->setValue(kInternational, m_international->isChecked());
    for (int i = 0; i < m_parts.size(); ++i)
        prefs->setValue(partKeys().at(i), m_parts[i]->isChecked());
    QString schema = kSchemaValues.at(0);
    if (m_schemas[1]->isChecked())
        schema = kSchemaValues.at(1);
    else if (m_schemas[2]->isChecked())
        schema = kSchemaValues.at(2);
    prefs->setValue(kSchema, schema);
    prefs->setValue(kTranslate, m_translateCountries->isChecked());
    prefs->setValue(kGuessState, m_guessState->isChecked());
    prefs->setValue(kSuppressCountry, m_suppressCountry->isChecked());
    prefs->setValue(kSuppressState, m_suppressState->isChecked());
    return true;
}

void ParserSettingsPreferencePage::performDefaults()
{
    PreferenceStore* prefs = getPreferenceStore();
    if (prefs != nullptr && m_international) {
        for (int i = 0; i < m_parts.size(); ++i)
            m_parts[i]->setChecked(prefs->getDefaultBoolean(partKeys().at(i)));
        showSchema(JavaString::trim(prefs->getDefaultString(kSchema)));
        m_translateCountries->setChecked(prefs->getDefaultBoolean(kTranslate));
        m_guessState->setChecked(prefs->getDefaultBoolean(kGuessState));
        m_suppressCountry->setChecked(prefs->getDefaultBoolean(kSuppressCountry));
        m_suppressState->setChecked(prefs->getDefaultBoolean(kSuppressState));
        updateEnablement();
    }
    ParserPageBase::performDefaults();
}
