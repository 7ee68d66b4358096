/*
 * Operates the address format page through its own widgets: select an element, choose a formatter,
 * watch the preview, then confirm. A choice shows at once in the page's map, and the tests read
 * the preference store after performOk or Apply to see it saved. The fixture installs one store
 * for the process and hands the same one to the page. Formatting uses a table shared by the whole
 * process, so it is reloaded around each test, and the last test checks that saving replaces it.
 */
#include "TestSupport.h"

#include "addressparser/model/AddressFormatter.h"
#include "addressparser/model/AddressVO.h"
#include "addressparser/preferences/AddressFormatPreferencePage.h"
#include "util/PreferenceStore.h"
#include "util/PreferenceStoreFile.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QString kFax = QStringLiteral("AddressVO_Fax");

class AddressFormatPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PreferenceStoreFile::setPreferenceStoreForTesting(m_store);
        // The format table in use is one per process: start each test, and
        // leave the next one, without formats.
        AddressFormatter::reload(store);
    }
    void TearDown() override
    {
        // The page goes first, while its store is still installed and its parent widget still
        // exists.
        m_page.reset();
        PreferenceStoreFile::setPreferenceStoreForTesting(nullptr);
        AddressFormatter::reload(PreferenceStore());
    }
    // Opens the page on the test's store, which is set before the controls are built so that they
    // can start from the stored values. A second call destroys the page of the first, so a
    // reference returned earlier must not be used any more.
    AddressFormatPreferencePage& open()
    {
        m_page = std::make_unique<AddressFormatPreferencePage>();
        m_page->setPreferenceStore(&store);
        m_page->createControl(&m_parent);
        return *m_page;
    }
    // Reads the table back from the store, independent of the map the page holds in memory.
    FormatTable stored()
    {
        FormatTable table;
        AddressFormatStore::load(store, table);
        return table;
    }
    std::shared_ptr<PreferenceStore> m_store = std::make_shared<PreferenceStore>();
    // Refers to the object made in the line above, so it has to stay declared after m_store.
    PreferenceStore& store = *m_store;
    QWidget m_parent;
    std::unique_ptr<AddressFormatPreferencePage> m_page;
};

TEST_F(AddressFormatPageTest, NothingStoredOpensOnCompanyUnformatted)
{
    AddressFormatPreferencePage& page = open();
    EXPECT_EQ(page.currentElement(), 0);
    EXPECT_EQ(page.elementList()->currentRow(), 0);
    ASSERT_FALSE(page.formatterRadios().isEmpty());
    EXPECT_TRUE(page.formatterRadios()[0]->isChecked());
    EXPECT_EQ(page.formatterRadios()[0]->text(), QStringLiteral("No Operation"));
    EXPECT_EQ(page.previewLines()[1]->text(), QStringLiteral("Frau Erika Beispiel"));
    EXPECT_EQ(page.previewLines()[6]->text(), QStringLiteral("erika.beispiel@example.com"));
    EXPECT_TRUE(page.previewLines()[0]->font().bold());
    EXPECT_EQ(page.helpPage(), QStringLiteral("pref_format_adresse.htm"));
}

TEST_F(AddressFormatPageTest, UpperOnLastNameIsStoredAndPreviewedInBold)
{
    AddressFormatPreferencePage& page = open();
    page.elementList()->setCurrentRow(2);
    EXPECT_EQ(page.currentElement(), 2);
    QRadioButton* upper = page.formatterRadios().last();
    EXPECT_EQ(upper->text(), QStringLiteral("Upper"));
    upper->click();
    EXPECT_EQ(page.getMap().value(QStringLiteral("Format_AddressVO_Last_Name")), QStringLiteral("UppercaseFormatter_Uppercase"));
    EXPECT_EQ(page.previewLines()[1]->text(), QStringLiteral("Frau Erika BEISPIEL"));
    EXPECT_TRUE(page.previewLines()[1]->font().bold());
    EXPECT_FALSE(page.previewLines()[0]->font().bold());
    // A key that belongs to no element of the page: saving must carry it along instead of writing
    // only the page's own entries.
    page.getMap().insert(QStringLiteral("Unrelated"), QStringLiteral("kept"));
    page.performOk();
    EXPECT_EQ(stored().value(QStringLiteral("Format_AddressVO_Last_Name")), QStringLiteral("UppercaseFormatter_Uppercase"));
    EXPECT_EQ(stored().value(QStringLiteral("Unrelated")), QStringLiteral("kept"));
    // The selected element is saved too, so that the page can open on it next time.
    EXPECT_EQ(store.getInt(QStringLiteral("AddressFormatPrefPage_LastFormatSelected")), 2);
}

TEST_F(AddressFormatPageTest, FaxTelephoneFormatAndItsParameter)
{
    AddressFormatPreferencePage& page = open();
    page.selectElement(true, 11);
    ASSERT_NE(page.phoneFormatRadio(), nullptr);
    for (QComboBox* box : page.phoneCombos())
        EXPECT_FALSE(box->isEnabled());
    page.phoneFormatRadio()->click();
    for (QComboBox* box : page.phoneCombos())
        EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(page.numberField()->isEnabled());
    EXPECT_EQ(page.getMap().value(QStringLiteral("Format_") + kFax), QStringLiteral("Telefon"));
    // The last two parts of the parameter are the country code switch and the code itself:
    // "false;" with none, "true;49" once 49 is typed.
    EXPECT_EQ(page.getMap().value(QStringLiteral("FormatParameter_") + kFax), QStringLiteral("0;0;0;false;"));

    page.countryCodeBox()->click();
    EXPECT_TRUE(page.countryCodeText()->isEnabled());
    // Ticking the box alone does not change the parameter; the switch turns true only when there
    // is a code to go with it.
    EXPECT_EQ(page.getMap().value(QStringLiteral("FormatParameter_") + kFax), QStringLiteral("0;0;0;false;"))
        << "no code typed yet";
    page.countryCodeText()->setText(QStringLiteral("49"));
    EXPECT_EQ(page.getMap().value(QStringLiteral("FormatParameter_") + kFax), QStringLiteral("0;0;0;true;49"));

    // Coming back shows the stored parameter.
    page.selectElement(true, 0);
    page.selectElement(true, 11);
    EXPECT_TRUE(page.phoneFormatRadio()->isChecked());
    EXPECT_TRUE(page.countryCodeBox()->isChecked());
    EXPECT_EQ(page.countryCodeText()->text(), QStringLiteral("49"));

    page.formatterRadios()[0]->click(); // No Operation
    // Going back to No Operation removes the parameter entry altogether, while the format entry
    // stays and names the formatter.
    EXPECT_FALSE(page.getMap().contains(QStringLiteral("FormatParameter_") + kFax));
    EXPECT_EQ(page.getMap().value(QStringLiteral("Format_") + kFax), QStringLiteral("NopFormater_No_Operation"));
}

TEST_F(AddressFormatPageTest, CountryCodeKeys)
{
    // Text is what the field already holds, typed is what the key would add. A plus passes while
    // no digit is there, so "+" after "+" is accepted but "+" after "4" is not. Keys that add no
    // text, such as Backspace and Left, pass as well, or the field could not be edited.
    struct Case {
        const char* text;
        int key;
        const char* typed;
        bool passes;
    } cases[] = {
        {"", Qt::Key_A, "a", false},   {"", Qt::Key_Plus, "+", true},   {"+", Qt::Key_Plus, "+", true},
        {"4", Qt::Key_Plus, "+", false}, {"+4", Qt::Key_9, "9", true},   {"", Qt::Key_Space, " ", true},
        {"49", Qt::Key_Backspace, "", true}, {"49", Qt::Key_Left, "", true}, {"49", Qt::Key_Minus, "-", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddressFormatPreferencePage::acceptsCountryCodeKey(QString::fromLatin1(c.text), c.key,
                                                                     QString::fromLatin1(c.typed)),
                  c.passes)
            << c.text << " + " << c.typed;
}

TEST_F(AddressFormatPageTest, LastSelectedAndPreviewClicks)
{
    // 12 is still a valid element; 13 and -1 lie outside the range and fall back to element 0.
    for (const auto& [stored, shown] : {std::pair{12, 12}, std::pair{13, 0}, std::pair{-1, 0}}) {
        store.setValue(QStringLiteral("AddressFormatPrefPage_LastFormatSelected"), stored);
        EXPECT_EQ(open().currentElement(), shown) << stored;
    }
    AddressFormatPreferencePage& page = open();
    QLabel* zipCity = page.previewLines()[3];
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent handles the press before it returns, so the new selection can be checked straight
    // away. This line shows both ZIP and city, and the click selects the city, element 5.
    QCoreApplication::sendEvent(zipCity, &press);
    EXPECT_EQ(page.currentElement(), 5);
    EXPECT_EQ(page.elementList()->currentRow(), 5) << "City is selected in the list";
    EXPECT_TRUE(zipCity->font().bold());
}

TEST_F(AddressFormatPageTest, OkPutsTheStoredFormatsIntoUseForTheNextRecord)
{
    // A table already in use, as after the first parse of the run.
    FormatTable before;
    before.insert(QStringLiteral("Format_AddressVO_Last_Name"), QStringLiteral("CapitalizeFullFormatter_CapitalizeFully"));
    AddressFormatStore::save(store, before);
    // Formats a fresh record each time, so a result depends on the formats in use and not on an
    // earlier call.
    const auto formattedLastName = [this](const char* lastName) {
        AddressVO record;
        record.setLast_Name(QString::fromUtf8(lastName));
        AddressFormatter::formatRecord(store, record);
        return record.getLast_Name();
    };
    // Shows that the earlier table is in effect, since BERG becomes Berg. Only then does the later
    // change to BERG prove that OK replaced a table already in use.
    ASSERT_EQ(formattedLastName("BERG"), QStringLiteral("Berg"));

    AddressFormatPreferencePage& page = open();
    page.elementList()->setCurrentRow(2); // Last Name
    page.formatterRadios().last()->click(); // Upper
    ASSERT_TRUE(page.performOk());
    EXPECT_EQ(formattedLastName("berg"), QStringLiteral("BERG"));

    // Back to no formatting, through Apply: the name stays as typed.
    page.formatterRadios()[0]->click();
    ASSERT_NE(page.applyButton(), nullptr);
    page.applyButton()->click();
    // The mixed spelling tells the cases apart: Upper would give BERG and the first table Berg, so
    // bERG comes back only if no format is applied.
    EXPECT_EQ(formattedLastName("bERG"), QStringLiteral("bERG"));
}

} // namespace
