/*
 * Follows user-defined fields from their stored definitions to the values a user sees. Definitions
 * are saved as parallel lists in the store; UserDefinedFieldList matches text lines against the
 * active ones and fills the record's UserDefinedFieldSet, and UserDefinedFieldRegistry shows a set
 * in a panel and writes the edited rows back. The preference userDefinedField_enabled governs
 * matching, defaults and the panel, and it is off until a test sets it. UserDefinedFieldList works
 * from a cache that saving definitions empties. Panel and tray area are recording fakes.
 */
#include "ModelTestSupport.h"

#include "addressparser/model/AddressVO.h"
#include "addressparser/model/UserDefinedFieldRegistry.h"
#include "addressparser/model/UserDefinedFieldSet.h"
#include "addressparser/model/UserDefinedFieldStore.h"
#include "util/XmlListCodec.h"

namespace {
// Lines held in memory, with codes that the matching can change and the test can read afterwards.
// Indexes are not checked, so callers must stay between 0 and lineCount() - 1.
class Lines : public LineAnalysis {
public:
    struct Line { QString text; int code; };
    QList<Line> lines;
    int lineCount() const override { return int(lines.size()); }
    QString lineText(int i) const override { return lines[i].text; }
    int lineCode(int i) const override { return lines[i].code; }
    void setLineCode(int i, int code) override { lines[i].code = code; }
};

// Puts name and pattern first and passes them on in the constructor's order, where the two flags
// come between them. The default value is an empty text here, not null, unless the test gives one.
UserDefinedField def(const char* name, const char* pattern, bool active = true, bool cs = false, const char* defValue = "")
{
    return UserDefinedField(QString::fromUtf8(name), active, cs, QString::fromUtf8(pattern), QString::fromUtf8(defValue));
}
} // namespace

using UserDefinedFieldTest = ModelTest;

TEST_F(UserDefinedFieldTest, DefinitionsRoundTripThroughTheStore)
{
    EXPECT_TRUE(UserDefinedFieldStore::load(store).isEmpty());
    // The pick list holds the characters that XML has to escape, and one entry without a value, so
    // that a faulty escape would show in the comparison below.
    QList<FieldEntry> picks = {FieldEntry(QStringLiteral("a<&\"b"), QStringLiteral("x'&y")), FieldEntry(QStringLiteral("n"))};
    QList<UserDefinedField> fields = {
        UserDefinedField(QStringLiteral(" Revenue "), true, false, QStringLiteral(" Revenue: "), QString(), picks),
        def("Size", "Size:", false, true, " M "),
    };
    UserDefinedFieldStore::save(store, fields);
    const QList<UserDefinedField> back = UserDefinedFieldStore::load(store);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].getName(), QStringLiteral("Revenue"));
    EXPECT_EQ(back[0].getValue(), QStringLiteral("Revenue:"));
    EXPECT_EQ(back[0].getDefaultValue(), QStringLiteral(""));
    // The first field was saved with a null default value; it comes back as an empty text that is
    // not null.
    EXPECT_FALSE(back[0].getDefaultValue().isNull());
    ASSERT_TRUE(back[0].getPicklist().has_value());
    EXPECT_EQ(*back[0].getPicklist(), picks);
    // Name, pattern and default value come back trimmed: " M " was saved and "M" is expected.
    EXPECT_EQ(back[1], def("Size", "Size:", false, true, "M"));
    // Two equal definitions must have equal hash codes, or hashed lookups would miss one of them.
    EXPECT_EQ(back[1].hashCode(), def("Size", "Size:", false, true, "M").hashCode());
    // A field saved without a pick list returns with a list that is present but empty. That
    // differs from the absent list which an empty stored text gives further down.
    EXPECT_TRUE(back[1].getPicklist().has_value() && back[1].getPicklist()->isEmpty());

    // Short lists from a hand-edited file: no reading past their ends.
    XmlNameAttributeWriter w;
    // The list of names decides how many fields there are. Here it has two names, while the other
    // lists have one item or none, so the second field has to live on fallbacks: active, with an
    // empty pattern and no pick list.
    store.setValue(QStringLiteral("userDefinedField_names"),
                   XmlListCodec::toXml<QString>({QStringLiteral("A"), QStringLiteral("B")}, w));
    store.setValue(QStringLiteral("userDefinedField_values"), XmlListCodec::toXml<QString>({QStringLiteral("a:")}, w));
    store.setValue(QStringLiteral("userDefinedField_active"), XmlListCodec::toXml<QString>({QStringLiteral("TRUE")}, w));
    store.setValue(QStringLiteral("userDefinedField_caseSensitive"), XmlListCodec::toXml<QString>({QStringLiteral("yes")}, w));
    store.setValue(QStringLiteral("userDefinedField_picklist_values"), QStringLiteral(""));
    const QList<UserDefinedField> shortLists = UserDefinedFieldStore::load(store);
    ASSERT_EQ(shortLists.size(), 2);
    EXPECT_TRUE(shortLists[0].isActive());
    // The stored flag is "yes", and only "true" in any letter case counts as true.
    EXPECT_FALSE(shortLists[0].isCaseSensitive());
    EXPECT_TRUE(shortLists[1].isActive());
    EXPECT_EQ(shortLists[1].getValue(), QStringLiteral(""));
    EXPECT_FALSE(shortLists[1].getPicklist().has_value());
}

TEST_F(UserDefinedFieldTest, LinesThatBeginWithAPatternGiveValues)
{
    // "Revenue: 5" begins with both "Revenue:" and "rev"; it is expected to go to Revenue, which
    // comes first in the list. "Empty" has no pattern and must match nothing, or it would claim
    // every remaining line.
    UserDefinedFieldStore::save(store, {def("Revenue", "Revenue:"), def("Rev", "rev"), def("Code", "CODE", true, true),
                                        def("Off", "Off:", false), def("Empty", "")});
    Lines lines;
    lines.lines = {{QStringLiteral("Revenue: 5"), 0},
                   {QStringLiteral("revenue:  12 Mio "), 0},
                   {QStringLiteral("Revenue:"), 0},
                   {QStringLiteral("Revenue: 9"), 3},
                   {QStringLiteral("code 1"), 0},
                   {QStringLiteral("CODE 2"), 0},
                   {QStringLiteral("Off: 1"), 0},
                   {QStringLiteral("anything else"), 0}};
    AddressVO r;
    // With the feature off the result has no value at all, and both the record and the line codes
    // stay untouched.
    EXPECT_FALSE(UserDefinedFieldList::extractFromLines(store, r, lines).has_value()) << "switched off by default";
    EXPECT_TRUE(r.getUserDefinedFields().isEmpty());

    store.setValue(QStringLiteral("userDefinedField_enabled"), true);
    UserDefinedFieldList::extractFromLines(store, r, lines);
    // A reference to the record's own set, so it is valid only as long as r lives.
    const UserDefinedFieldSet& set = r.getUserDefinedFields();
    ASSERT_EQ(set.size(), 2);
    EXPECT_EQ(set.getNameAt(0), QStringLiteral("Revenue"));
    ASSERT_NE(set.values().find(QStringLiteral("Revenue")), nullptr);
    const QStringList revenue = *set.values().find(QStringLiteral("Revenue"));
    ASSERT_EQ(revenue.size(), 3);
    EXPECT_EQ(revenue[0], QStringLiteral("5"));
    EXPECT_EQ(revenue[1], QStringLiteral("12 Mio"));
    EXPECT_TRUE(revenue[2].isNull());
    // The pattern of Code is case-sensitive, so "code 1" gives nothing and only "CODE 2" supplies
    // a value.
    EXPECT_EQ(set.getText(QStringLiteral("Code"), QLatin1Char(',')), QStringLiteral("2"));
    const int expected[] = {16, 16, 16, 3, 0, 16, 0, 0};
    for (int i = 0; i < lines.lineCount(); ++i)
        EXPECT_EQ(lines.lineCode(i), expected[i]) << lines.lineText(i).toStdString();

    // "REV 7" does not begin with "Revenue:", so the shorter pattern of Rev gets its turn.
    auto m = UserDefinedFieldList::matchLine(QStringLiteral("REV 7"));
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->getName(), QStringLiteral("Rev"));
    EXPECT_EQ(m->getValue(), QStringLiteral("7"));
    EXPECT_FALSE(UserDefinedFieldList::matchLine(QStringLiteral("")).has_value());
    // Being active depends on the flag alone: Empty is listed although its pattern can match
    // nothing, and Off is missing.
    EXPECT_EQ(UserDefinedFieldList::getActiveNames(store),
              (QStringList{QStringLiteral("Revenue"), QStringLiteral("Rev"), QStringLiteral("Code"), QStringLiteral("Empty")}));

    // Saving empties the cache: a definition switched off is no longer used.
    UserDefinedFieldStore::save(store, {def("Revenue", "Revenue:", false)});
    EXPECT_TRUE(UserDefinedFieldList::getActive(store)->isEmpty());
}

TEST_F(UserDefinedFieldTest, SetSplitsJoinsAndCopies)
{
    UserDefinedFieldSet set;
    // The separator splits a text into trimmed pieces and drops empty ones, so A gets red, green
    // and blue. B has no piece left after that and keeps its text whole, blanks included. A null
    // text becomes one null item, and QChar(0) as separator means that the text is not split.
    set.add(QLatin1Char(','), FieldEntry(QStringLiteral("A"), QStringLiteral(" red , green,,blue, ")));
    set.add(QLatin1Char(','), FieldEntry(QStringLiteral("B"), QStringLiteral(" , ,")));
    set.add(QLatin1Char(','), FieldEntry(QStringLiteral("C"), QString()));
    set.add(QChar(0), FieldEntry(QStringLiteral("D"), QStringLiteral("x,y")));
    EXPECT_EQ(*set.values().find(QStringLiteral("A")), (QStringList{QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue")}));
    EXPECT_EQ(*set.values().find(QStringLiteral("B")), QStringList{QStringLiteral(" , ,")});
    EXPECT_TRUE(set.values().find(QStringLiteral("C"))->at(0).isNull());
    // D holds the single item "x,y", so this comma comes from the text itself and not from
    // joining.
    EXPECT_EQ(set.getValueAt(3, QLatin1Char(',')), QStringLiteral("x,y"));
    // Four names are in the set, so 3 is the last valid index.
    EXPECT_THROW(set.getNameAt(4), IndexOutOfBoundsException);
    // EXPECT_THROW cannot look at the message, so the exception is caught by hand; the flag makes
    // the test fail if nothing is thrown.
    bool raised = false;
    try {
        set.getNameAt(-1);
    } catch (const IndexOutOfBoundsException& e) {
        raised = true;
        EXPECT_EQ(e.message(), QStringLiteral("-1 < 0"));
    }
    EXPECT_TRUE(raised) << "getNameAt(-1) must throw";

    // Empty or null items at the front add no separator: null, "a" and "b" give "a,b". A list with
    // just one null gives null, while a list without items gives an empty text that is not null.
    struct JoinCase { QStringList list; QString out; } joins[] = {
        {{QStringLiteral(""), QStringLiteral("w")}, QStringLiteral("w")},
        {{QString(), QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("a,b")},
        {{QString()}, QString()},
        {{}, QStringLiteral("")},
    };
    for (const JoinCase& j : joins) {
        const QString got = UserDefinedFieldSet::join(j.list, QLatin1Char(','));
        EXPECT_EQ(got, j.out);
        EXPECT_EQ(got.isNull(), j.out.isNull());
    }

    UserDefinedFieldSet again;
    // toEntries joins each list into one text and setEntries splits it again, so both need the
    // same separator for A to come back as three items.
    again.setEntries(QLatin1Char(','), set.toEntries(QLatin1Char(',')));
    EXPECT_EQ(again.getText(QStringLiteral("A"), QLatin1Char(',')), QStringLiteral("red,green,blue"));

}

TEST_F(UserDefinedFieldTest, DefaultsResetAndCopy)
{
    // Three kinds of field: one with a usable default, one whose default is only blanks, and one
    // that is inactive.
    UserDefinedFieldStore::save(store, {def("Size", "Size:", true, false, " M "), def("Blank", "B:", true, false, "  "),
                                        def("Hidden", "H:", false, false, "x")});
    UserDefinedFieldSet set;
    set.add(FieldEntry(QStringLiteral("Other"), QStringLiteral("1")));
    set.applyDefaults();
    EXPECT_TRUE(set.isEmpty()) << "fields switched off empty the set";

    // applyDefaults is given no store. It sees this value because the fixture installed the same
    // store as the program's store.
    store.setValue(QStringLiteral("userDefinedField_enabled"), true);
    set.add(FieldEntry(QStringLiteral("Size"), QStringLiteral("XL")));
    set.applyDefaults();
    // A default fills gaps only; the value already present is not replaced by "M".
    EXPECT_EQ(set.getText(QStringLiteral("Size"), QLatin1Char(',')), QStringLiteral("XL"));
    UserDefinedFieldSet fresh;
    fresh.applyDefaults();
    EXPECT_EQ(fresh.getText(QStringLiteral("Size"), QLatin1Char(',')), QStringLiteral("M"));
    // Only Size is added: the default of Blank is empty once trimmed, and Hidden is not active.
    EXPECT_EQ(fresh.size(), 1);

    // reset drops the values and lists the names of all active fields with empty lists, in the
    // order of their definitions. So Blank appears here although applyDefaults had left it out.
    fresh.reset();
    EXPECT_EQ(fresh.size(), 2);
    EXPECT_EQ(fresh.getNameAt(1), QStringLiteral("Blank"));
    fresh.add(FieldEntry(QStringLiteral("Blank"), QString()));
    // After the add, Size has an empty list and Blank has a list with one null. copy leaves out
    // Size but keeps the name Blank, whose list is then empty because the null is not carried
    // over.
    const UserDefinedFieldSet c = fresh.copy();
    ASSERT_EQ(c.size(), 1) << "the empty list of Size is left out";
    EXPECT_EQ(c.getNameAt(0), QStringLiteral("Blank"));
    EXPECT_TRUE(c.values().find(QStringLiteral("Blank"))->isEmpty()) << "absent texts are dropped";
}

namespace {
// The value table as the registry sees it.
class RecordingPanel : public UserDefinedFieldPanel {
public:
    // No value means that the table is cleared, which is not the same as a table with no rows.
    // Since rows ends up empty in both cases, cleared records which one it was.
    void setRows(const std::optional<QList<FieldEntry>>& newRows) override
    {
        ++refreshes;
        cleared = !newRows.has_value();
        rows = newRows.value_or(QList<FieldEntry>());
    }
    QList<FieldEntry> getRows() const override { return rows; }
    void setPicklists(const QList<UserFieldPair>& newPairs) override { pairs = newPairs; }
    bool isDisposed() const override { return disposed; }
    // Public so that a test can change a row in place, as a user typing into the table would;
    // getRows then hands the change to the registry.
    QList<FieldEntry> rows;
    QList<UserFieldPair> pairs;
    bool cleared = false;
    bool disposed = false;
    int refreshes = 0;
};

// Notes the tray ids it is asked to close or select and counts the requests to open one. It
// changes no state in response, so a test sets anyTray itself.
class RecordingTrayArea : public UserDefinedFieldTrayArea {
public:
    bool hasNoTray() const override { return !anyTray; }
    void closeTray(const QString& id) override { closed << id; }
    void selectTray(const QString& id) override { selected << id; }
    void openUserDefinedFieldsTray() override { ++opened; }
    bool anyTray = true;
    QStringList closed;
    QStringList selected;
    int opened = 0;
};

// Registers the fakes for each test and switches the feature on. The registry gets plain pointers
// to members of this fixture, so they must be withdrawn before the fixture is destroyed.
class UserDefinedFieldRegistryTest : public ModelTest {
protected:
    void SetUp() override
    {
        // Comes first, so that the memory store is the program's store before the registry is
        // given anything.
        ModelTest::SetUp();
        UserDefinedFieldRegistry::setPanel(&panel, &store);
        UserDefinedFieldRegistry::setTrayArea(&trayArea);
        store.setValue(QStringLiteral("userDefinedField_enabled"), true);
    }
    void TearDown() override
    {
        // The reverse of SetUp: the registry lets go of the panel and tray area while the store is
        // still installed.
        UserDefinedFieldRegistry::setPanel(nullptr, nullptr);
        UserDefinedFieldRegistry::setTrayArea(nullptr);
        ModelTest::TearDown();
    }
    RecordingPanel panel;
    RecordingTrayArea trayArea;
};
} // namespace

TEST_F(UserDefinedFieldRegistryTest, TypedValuesSurviveWhileTheirFieldStaysActive)
{
    const QList<FieldEntry> sizes = {FieldEntry(QStringLiteral("S"), QStringLiteral("small"))};
    // The three fields differ in their pick lists: none, one with an entry, and one that is
    // present but empty.
    UserDefinedFieldStore::save(store, {def("Revenue", "Revenue:", true, false, "0"),
                                        UserDefinedField(QStringLiteral("Size"), true, false, QStringLiteral("Size:"),
                                                         QStringLiteral("M"), sizes),
                                        UserDefinedField(QStringLiteral("Notes"), true, false, QStringLiteral("N:"),
                                                         QString(), QList<FieldEntry>())});
    UserDefinedFieldRegistry::refreshIfAlive();
    // Each active field gets a row holding its default value, in the order of the definitions.
    ASSERT_EQ(panel.rows.size(), 3);
    EXPECT_EQ(panel.rows[0], FieldEntry(QStringLiteral("Revenue"), QStringLiteral("0")));
    EXPECT_EQ(panel.rows[1], FieldEntry(QStringLiteral("Size"), QStringLiteral("M")));
    // Only a present, non-empty pick list makes a combo.
    ASSERT_EQ(panel.pairs.size(), 1);
    EXPECT_EQ(panel.pairs[0].name, QStringLiteral("Size"));
    EXPECT_EQ(panel.pairs[0].picklist, sizes);
    EXPECT_TRUE(UserDefinedFieldRegistry::isCurrent());

    // Stands for a user typing over the default "0". The save that follows keeps Revenue active
    // and switches Size off.
    panel.rows[0].setValue(QStringLiteral("1 Mio"));
    UserDefinedFieldStore::save(store, {def("Revenue", "Revenue:", true, false, "0"), def("Size", "Size:", false)});
    // Saving alone does not touch the panel; it is out of date until the next refresh.
    EXPECT_FALSE(UserDefinedFieldRegistry::isCurrent());
    UserDefinedFieldRegistry::refreshIfAlive();
    ASSERT_EQ(panel.rows.size(), 1);
    // The typed value wins over the default, while the row of Size and its pick list are gone.
    EXPECT_EQ(panel.rows[0], FieldEntry(QStringLiteral("Revenue"), QStringLiteral("1 Mio")));
    EXPECT_TRUE(panel.pairs.isEmpty());
    // Switching off a single field leaves the tray open; only switching off the whole feature
    // closes it.
    EXPECT_TRUE(trayArea.closed.isEmpty());
}

TEST_F(UserDefinedFieldRegistryTest, SwitchedOffClearsThePanelAndClosesTheTray)
{
    UserDefinedFieldStore::save(store, {def("Revenue", "Revenue:")});
    UserDefinedFieldRegistry::refreshIfAlive();
    store.setValue(QStringLiteral("userDefinedField_enabled"), false);
    // A change of the preference makes the panel out of date too, not just a change of the
    // definitions.
    EXPECT_FALSE(UserDefinedFieldRegistry::isCurrent());
    UserDefinedFieldRegistry::refreshIfAlive();
    EXPECT_TRUE(panel.cleared);
    EXPECT_EQ(trayArea.closed, QStringList{QStringLiteral("USERDEFINED_FIELDS")});

    // Without any tray shown nothing is closed; a gone panel is not refreshed.
    trayArea.anyTray = false;
    UserDefinedFieldRegistry::refreshIfAlive();
    // Still the one entry from the first refresh, so the second one asked for no closing.
    EXPECT_EQ(trayArea.closed.size(), 1);
    const int before = panel.refreshes;
    // The registry still has its pointer to the panel, so it has to ask isDisposed before each
    // use. A disposed panel never counts as current.
    panel.disposed = true;
    UserDefinedFieldRegistry::refreshIfAlive();
    EXPECT_EQ(panel.refreshes, before);
    EXPECT_FALSE(UserDefinedFieldRegistry::isCurrent());
}

TEST_F(UserDefinedFieldRegistryTest, ShowSelectsAnOpenTrayAndOpensOneOtherwise)
{
    // SetUp has registered a panel, so it is taken away first to reach the case in which a tray
    // must be opened.
    UserDefinedFieldRegistry::setPanel(nullptr, nullptr);
    UserDefinedFieldRegistry::show(&trayArea);
    EXPECT_EQ(trayArea.opened, 1);
    EXPECT_TRUE(trayArea.selected.isEmpty());
    UserDefinedFieldRegistry::setPanel(&panel, &store);
    UserDefinedFieldRegistry::show(&trayArea);
    EXPECT_EQ(trayArea.opened, 1) << "an alive panel is only selected";
    EXPECT_EQ(trayArea.selected, QStringList{QStringLiteral("USERDEFINED_FIELDS")});
}

TEST_F(UserDefinedFieldRegistryTest, ShownSetTakesDefaultsAndGetsThePanelRowsBack)
{
    UserDefinedFieldStore::save(store, {def("Revenue", "Revenue:", true, false, "0"), def("Source", "Src:")});
    auto set = std::make_shared<UserDefinedFieldSet>();
    // Source has no default but a value of its own, and Revenue the reverse, so the rows show
    // where each text comes from.
    set->add(FieldEntry(QStringLiteral("Source"), QStringLiteral("Fair")));
    UserDefinedFieldRegistry::showSet(set);
    // The registry keeps the very object it was given, not a copy.
    EXPECT_EQ(UserDefinedFieldRegistry::getShownSet(), set);
    ASSERT_EQ(panel.rows.size(), 2);
    // The values already in the set come first and the defaults are added behind them, so Source
    // stands before Revenue although it is defined after it.
    EXPECT_EQ(panel.rows[0], FieldEntry(QStringLiteral("Source"), QStringLiteral("Fair")));
    EXPECT_EQ(panel.rows[1], FieldEntry(QStringLiteral("Revenue"), QStringLiteral("0")));

    // A typed text is split at commas when stored: "Fair, Web ," becomes the two items "Fair" and
    // "Web". Reading them with "|" proves the split, as a comma would look the same for one
    // unsplit text.
    panel.rows[0].setValue(QStringLiteral("Fair, Web ,"));
    UserDefinedFieldRegistry::storeInto(set);
    EXPECT_EQ(set->getText(QStringLiteral("Source"), QLatin1Char('|')), QStringLiteral("Fair|Web"));

    // A gone panel writes nothing back.
    panel.disposed = true;
    panel.rows[0].setValue(QStringLiteral("Other"));
    UserDefinedFieldRegistry::storeInto(set);
    EXPECT_EQ(set->getText(QStringLiteral("Source"), QLatin1Char(',')), QStringLiteral("Fair,Web"));
    // TearDown withdraws the panel and the tray area but not the shown set, so the test takes it
    // back itself and later tests start without one.
    UserDefinedFieldRegistry::showSet(nullptr);
}
