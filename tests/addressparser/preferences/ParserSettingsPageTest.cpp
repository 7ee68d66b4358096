/*
 * Checks how the parser settings page moves values between the store and its boxes and radio
 * buttons. The page reads the store when its control is created, so the tests fill the store first
 * and open the page afterwards. Changes in the page, the defaults included, stay in its widgets
 * until performOk writes them back. The suppress boxes also grey a dependent box, which keeps its
 * mark.
 */
#include "TestSupport.h"

#include "addressparser/preferences/ParserSettingsPreferencePage.h"
#include "util/ParserPreferenceDefaults.h"
#include "util/PreferenceStore.h"

#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Starts each test with a German interface and the parser defaults. The page is declared after the
// store and the parent widget, so it is destroyed before both.
class ParserSettingsPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the defaults are applied, so that they meet a store whose language is already
        // German.
        store.setValue(QStringLiteral("language"), QStringLiteral("de"));
        ParserPreferenceDefaults::apply(store);
    }
    // Makes a new page on each call and drops the one before, so references from an earlier call
    // are no longer valid. A value must be stored before this call to be shown.
    ParserSettingsPreferencePage& open()
    {
        m_page = std::make_unique<ParserSettingsPreferencePage>();
        m_page->setPreferenceStore(&store);
        m_page->createControl(&m_parent);
        return *m_page;
    }
    PreferenceStore store;
    QWidget m_parent;
    std::unique_ptr<ParserSettingsPreferencePage> m_page;
};

TEST_F(ParserSettingsPageTest, UnknownSchemaTurnsNoRadioOnAndOkStoresAuto)
{
    // Neither text names a schema: the second is AUTO with a leading blank, which shows that the
    // stored text is compared without trimming.
    for (const char* stored : {"de_schema", " AUTO"}) {
        store.setValue(QStringLiteral("parser.address_schema"), QString::fromLatin1(stored));
        ParserSettingsPreferencePage& page = open();
        for (QRadioButton* radio : page.schemaRadios())
            EXPECT_FALSE(radio->isChecked()) << stored;
        // With no radio button on, OK falls back to AUTO. The loop therefore has to store its bad
        // value again in each round.
        page.performOk();
        EXPECT_EQ(store.getString(QStringLiteral("parser.address_schema")), QStringLiteral("AUTO"));
    }
    store.setValue(QStringLiteral("parser.address_schema"), QStringLiteral("US_SCHEMA"));
    // The radio button at index 2 stands for US_SCHEMA.
    EXPECT_TRUE(open().schemaRadios()[2]->isChecked());
}

TEST_F(ParserSettingsPageTest, SuppressedStateGreysGuessStateButKeepsItsMark)
{
    store.setValue(QStringLiteral("field.state.suppress"), true);
    store.setValue(QStringLiteral("parser.guess.state"), true);
    ParserSettingsPreferencePage& page = open();
    EXPECT_FALSE(page.guessState()->isEnabled());
    // The box is greyed but not cleared, so the user's choice is back when the suppression is
    // taken away.
    EXPECT_TRUE(page.guessState()->isChecked());
    EXPECT_TRUE(page.translateCountries()->isEnabled());
    // The dependent box follows at once while the page is open, without a trip through the store.
    page.suppressCountry()->setChecked(true);
    EXPECT_FALSE(page.translateCountries()->isEnabled());
    page.performOk();
    // OK writes the mark of a greyed box too: the value stays true although the box could not be
    // used.
    EXPECT_TRUE(store.getBoolean(QStringLiteral("parser.guess.state")));
}

TEST_F(ParserSettingsPageTest, DefaultsOfAGermanUiLeaveTheParserChoice)
{
    // Everything the defaults should change is first stored with the opposite value, so that each
    // check below proves a change and not a value that was right already.
    for (const QString& key : ParserSettingsPreferencePage::partKeys())
        store.setValue(key, false);
    store.setValue(QStringLiteral("parser.address_schema"), QStringLiteral("US_SCHEMA"));
    store.setValue(QStringLiteral("parser.guess.state"), false);
    store.setValue(QStringLiteral("field.state.suppress"), true);
    store.setValue(QStringLiteral("field.country.suppress"), true);
    store.setValue(QStringLiteral("parser.translate_countries"), true);
    store.setValue(QStringLiteral("parser.international.active"), true);
    ParserSettingsPreferencePage& page = open();
    EXPECT_TRUE(page.internationalRadio()->isChecked());
    page.performDefaults();
    for (QCheckBox* box : page.partBoxes())
        EXPECT_TRUE(box->isChecked());
    // The defaults move the choice from the radio button at index 2 to the one at index 0.
    EXPECT_TRUE(page.schemaRadios()[0]->isChecked());
    EXPECT_FALSE(page.schemaRadios()[2]->isChecked());
    EXPECT_TRUE(page.guessState()->isChecked());
    EXPECT_TRUE(page.guessState()->isEnabled());
    EXPECT_FALSE(page.suppressState()->isChecked());
    EXPECT_FALSE(page.suppressCountry()->isChecked());
    EXPECT_FALSE(page.translateCountries()->isChecked());
    // Enabled again because the defaults took the mark off the suppress country box.
    EXPECT_TRUE(page.translateCountries()->isEnabled());
    EXPECT_TRUE(page.internationalRadio()->isChecked()) << "the parser choice is the user's";
    EXPECT_FALSE(store.getBoolean(QStringLiteral("parser.name.active"))) << "nothing stored before OK";
}

TEST_F(ParserSettingsPageTest, OkWritesAllThirteenKeys)
{
    // A store without the parser defaults: a key found in it later must have been written by this
    // page.
    PreferenceStore bare;
    ParserSettingsPreferencePage page;
    page.setPreferenceStore(&bare);
    page.createControl(&m_parent);
    page.performOk();
    QStringList keys = ParserSettingsPreferencePage::partKeys();
    keys << QStringLiteral("parser.international.active") << QStringLiteral("parser.address_schema")
         << QStringLiteral("parser.translate_countries") << QStringLiteral("parser.guess.state")
         << QStringLiteral("field.country.suppress") << QStringLiteral("field.state.suppress");
    // Six keys are added by hand, so seven must come from partKeys. A new part box changes this
    // sum.
    ASSERT_EQ(keys.size(), 13);
    for (const QString& key : keys)
        EXPECT_TRUE(bare.contains(key)) << key.toStdString();
    EXPECT_EQ(page.helpPage(), QStringLiteral("pref_parser_settings.htm"));
    // The active-parts description heads its group.
    EXPECT_NE(page.activePartsGroup()->findChild<QLabel*>(QStringLiteral("activePartsDescription")), nullptr);
}

} // namespace
