/*
 * Checks the table support classes that move, compare, edit and show name/value and mapping rows,
 * partly through real Qt widgets and synthetic events. Rows travel as typed pointers inside a
 * QVariant, so a write through one helper is visible in the test's own list. The fixture joins a
 * drag source and a drop adapter over one view: its tests select a row, fetch the drag text, drop
 * it and then report how the drag ended, in that order. The other tests build their own objects,
 * with a recording host or a line edit where a partner is needed.
 */
#include "ViewUtilsTestHelpers.h"

#include "addressparser/model/FieldEntry.h"
#include "util/KvException.h"
#include "viewutils/ClassCastException.h"
#include "viewutils/ItemViewRowViewer.h"
#include "viewutils/NameValueComparator1.h"
#include "viewutils/NameValueComparator2.h"
#include "viewutils/NameValueRowAccessor.h"
#include "viewutils/NameValueTableContentProvider.h"
#include "viewutils/NoOpFocusListener.h"
#include "viewutils/SingleFieldHolder.h"
#include "viewutils/TableHelperContentProvider.h"
#include "viewutils/TableHelperCellModifier.h"
#include "viewutils/TableRowDragSourceListener.h"
#include "viewutils/TableRowDropAdapter.h"
#include "viewutils/TextControlLinkListener.h"
#include "viewutils/TripleHolder.h"

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QStandardItemModel>
#include <QTableView>
#include <QValidator>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A null entry still yields a valid QVariant of type FieldEntry*, which is a different input from
// an empty QVariant(). The comparator cases rely on this for their absent row.
QVariant rowOf(FieldEntry* entry)
{
    return QVariant::fromValue(entry);
}

// A name/value table as the preference pages build it: column 0 holds the
// row object, the view drops onto the row under the pointer.
class NameValueTableFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_rows = {FieldEntry(QStringLiteral("Phone")), FieldEntry(QStringLiteral("Mail"), QStringLiteral("a@b.de")),
                  FieldEntry(QStringLiteral("Fax"), QStringLiteral("old"))};
        m_model.setColumnCount(2);
        // By reference, since the address of the stored element goes into the model; a copy would
        // leave a dangling pointer after each pass.
        for (FieldEntry& entry : m_rows) {
            auto* item = new QStandardItem(entry.getName());
            // Only the first column's item carries the row pointer; the value column holds plain
            // text.
            item->setData(rowOf(&entry), Qt::UserRole);
            m_model.appendRow({item, new QStandardItem(entry.getValue())});
        }
        m_view.setModel(&m_model);
        m_view.setSelectionBehavior(QAbstractItemView::SelectRows);
        m_view.resize(320, 240);
        // Shown and processed so that the layout is done before visualRect and indexAt are used
        // for drop positions.
        m_view.show();
        QApplication::processEvents();
        m_viewer = std::make_unique<ItemViewRowViewer>(&m_view, Qt::UserRole, [this]() { ++m_refreshes; });
        m_source = std::make_unique<TableRowDragSourceListener>(m_viewer.get(), &m_accessor);
        m_drop = new TableRowDropAdapter(m_viewer.get(), &m_accessor, &m_view);
    }

    void select(int row) { m_view.selectRow(row); }
    // Aims at the value column, so the row has to be found from a cell without the pointer.
    // visualRect gives viewport coordinates, which fits because dropAt sends its events to the
    // viewport.
    QPoint centreOf(int row) const { return m_view.visualRect(m_model.index(row, 1)).center(); }

    // Drags over and drops onto `pos` as the toolkit would; returns whether
    // the last move was accepted.
    bool dropAt(const QPoint& pos, const QString& text, Qt::DropAction action)
    {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(pos, action, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.viewport(), &enter);
        QDragMoveEvent move(pos, action, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.viewport(), &move);
        QDropEvent drop(pos, action, &data, Qt::LeftButton, Qt::NoModifier);
        drop.setDropAction(action);
        QCoreApplication::sendEvent(m_view.viewport(), &drop);
        return move.isAccepted();
    }

    // The model keeps pointers to these elements, so the vector must not grow, shrink or be
    // reassigned after SetUp. Tests change the elements in place.
    std::vector<FieldEntry> m_rows;
    QStandardItemModel m_model;
    QTableView m_view;
    NameValueRowAccessor<FieldEntry> m_accessor;
    std::unique_ptr<ItemViewRowViewer> m_viewer;
    std::unique_ptr<TableRowDragSourceListener> m_source;
    TableRowDropAdapter* m_drop = nullptr;
    int m_refreshes = 0;
};

TEST_F(NameValueTableFixture, AbsentValueTravelsAsNullMarkerAndClearsTheTarget)
{
    EXPECT_FALSE(m_source->dragStart()) << "no selection, no drag";
    select(0);
    ASSERT_TRUE(m_source->dragStart());
    const QString data = m_source->dragSetData();
    EXPECT_EQ(TableRowDragSourceListener::NULL_MARKER, data);

    EXPECT_TRUE(dropAt(centreOf(2), data, Qt::CopyAction));
    // isNull and not a comparison with an empty string: QString treats null and empty as equal, so
    // only this shows that "old" gave way to no value at all.
    EXPECT_TRUE(m_rows[2].getValue().isNull());
    EXPECT_EQ(QStringLiteral("Fax"), m_rows[2].getName());
    EXPECT_GE(m_refreshes, 1);
}

// An empty but non-null value gives the same marker as an absent one. The difference is therefore
// lost in a drag: dropping the marker leaves the target null, as the test above shows.
TEST_F(NameValueTableFixture, EmptyValueIsSentAsNullMarker)
{
    m_rows[0].setValue(QStringLiteral(""));
    select(0);
    EXPECT_EQ(TableRowDragSourceListener::NULL_MARKER, m_source->dragSetData());
}

// One drag text from row 1 serves three endings: a finished copy, a cancelled move and a finished
// move. The order matters, because the last one empties the row that the earlier checks still
// read.
TEST_F(NameValueTableFixture, MoveClearsTheSourceCopyKeepsIt)
{
    select(1);
    const QString data = m_source->dragSetData();
    ASSERT_EQ(QStringLiteral("a@b.de"), data);

    ASSERT_TRUE(dropAt(centreOf(2), data, Qt::CopyAction));
    m_source->dragFinished(true, Qt::CopyAction);
    EXPECT_EQ(QStringLiteral("a@b.de"), m_rows[2].getValue());
    EXPECT_EQ(QStringLiteral("a@b.de"), m_rows[1].getValue());

    // The first argument tells whether the drop was carried out. With false, even MoveAction must
    // leave row 1 as it was.
    m_source->dragFinished(false, Qt::MoveAction);
    EXPECT_EQ(QStringLiteral("a@b.de"), m_rows[1].getValue()) << "a cancelled move changes nothing";

    ASSERT_TRUE(dropAt(centreOf(0), data, Qt::MoveAction));
    m_source->dragFinished(true, Qt::MoveAction);
    EXPECT_EQ(QStringLiteral("a@b.de"), m_rows[0].getValue());
    EXPECT_TRUE(m_rows[1].getValue().isNull());
}

TEST_F(NameValueTableFixture, DropBesideTheRowsIsRefused)
{
    const QPoint below(10, m_view.visualRect(m_model.index(2, 0)).bottom() + 40);
    ASSERT_FALSE(m_view.indexAt(below).isValid());
    EXPECT_FALSE(dropAt(below, QStringLiteral("x"), Qt::CopyAction));
    EXPECT_FALSE(m_drop->validateDrop(m_viewer->elementAt(below)));
    for (const FieldEntry& entry : m_rows)
        EXPECT_NE(QStringLiteral("x"), entry.getValue());
    EXPECT_EQ(0, m_refreshes);
}

// Two kinds of absent row are accepted: an empty QVariant and a typed null pointer. Reading either
// gives null, and writing to or clearing an empty QVariant does nothing. A QVariant that holds
// another type, be it a pointer or a string, must throw instead of passing for an absent row.
TEST(NameValueRowAccessorTest, AbsentRowsAreLeftAloneOtherTypesFail)
{
    NameValueRowAccessor<FieldEntry> accessor;
    EXPECT_TRUE(accessor.getValue(QVariant()).isNull());
    EXPECT_TRUE(accessor.getValue(QVariant::fromValue(static_cast<FieldEntry*>(nullptr))).isNull());
    EXPECT_NO_THROW(accessor.setValue(QVariant(), QStringLiteral("v")));
    EXPECT_NO_THROW(accessor.clearValue(QVariant()));

    TripleHolder other;
    EXPECT_THROW(accessor.getValue(QVariant::fromValue(&other)), ClassCastException);
    EXPECT_THROW(accessor.setValue(QVariant(QStringLiteral("text")), QStringLiteral("v")), ClassCastException);
}

// Pins the order by character code: "B" (66) comes before "a" (97), so case is not ignored. The
// result for that pair is -1, not the code difference of -31. A missing name sorts before an empty
// one, and an absent row ranks the same as a row without a name.
TEST(NameValueComparatorTest, TextOrder)
{
    FieldEntry noName;
    // Name and value are crossed: by name upperB comes first, by value lowerA does, so a
    // comparator that reads the wrong field is caught.
    FieldEntry upperB(QStringLiteral("B"), QStringLiteral("a"));
    FieldEntry lowerA(QStringLiteral("a"), QStringLiteral("B"));
    FieldEntry ab(QStringLiteral("ab"));
    FieldEntry abc(QStringLiteral("abc"));
    FieldEntry empty(QStringLiteral(""));
    const NameValueComparator1<FieldEntry> byName;
    const NameValueComparator2<FieldEntry> byValue;
    struct Case {
        FieldEntry* left;
        FieldEntry* right;
        int expected;
    };
    const Case cases[] = {
        {&noName, &upperB, -1}, {&upperB, &noName, 1}, {&noName, &empty, -1}, {&noName, nullptr, 0},
        {&upperB, &lowerA, -1}, {&ab, &abc, -1},       {&abc, &ab, 1},        {&ab, &ab, 0},
    };
    for (const Case& c : cases) {
        const int result = byName.compareRows(rowOf(c.left), rowOf(c.right));
        EXPECT_EQ(c.expected, result) << (c.left ? c.left->toString().toStdString() : "null") << " vs "
                                      << (c.right ? c.right->toString().toStdString() : "null");
    }
    EXPECT_GT(byValue.compareRows(rowOf(&upperB), rowOf(&lowerA)), 0) << "by value: \"a\" after \"B\"";
    EXPECT_THROW(byName.compareRows(QVariant(QStringLiteral("row")), rowOf(&ab)), ClassCastException);
}

class RecordingHost : public TableHelperHost {
public:
    QStringList columnProperties() const override { return properties; }
    void refresh() override { ++refreshes; }
    void choiceChanged() override { ++changes; }

    QStringList properties{QStringLiteral("Field"), QStringLiteral("DatabaseField"), QStringLiteral("Example")};
    int refreshes = 0;
    int changes = 0;
};

// For the DatabaseField column the value is a combo index: 0 means no match, and a listed name
// gives its position plus one. "City" is at position 1 of {Name, City}, hence 2; "Street" is not
// listed, hence 0.
TEST(TableHelperCellModifierTest, ReadsTheThreeColumns)
{
    RecordingHost host;
    TableHelperCellModifier modifier({QStringLiteral("Name"), QStringLiteral("City")}, &host);
    TripleHolder row(QStringLiteral("firma"), QStringLiteral("City"), QVariant());
    TripleHolder unlisted(QStringLiteral("x"), QStringLiteral("Street"), QStringLiteral("Hauptstr. 1"));
    const QVariant element = QVariant::fromValue(&row);

    EXPECT_TRUE(modifier.canModify(element, QStringLiteral("Example")));
    EXPECT_EQ(QVariant(QStringLiteral("firma")), modifier.getValue(element, QStringLiteral("Field")));
    EXPECT_EQ(QVariant(2), modifier.getValue(element, QStringLiteral("DatabaseField")));
    EXPECT_EQ(QVariant(QStringLiteral("")), modifier.getValue(element, QStringLiteral("Example")));
    EXPECT_EQ(QVariant(QStringLiteral("")), modifier.getValue(element, QStringLiteral("Other")));
    EXPECT_EQ(QVariant(0), modifier.getValue(QVariant::fromValue(&unlisted), QStringLiteral("DatabaseField")));
    EXPECT_EQ(QVariant(QStringLiteral("Hauptstr. 1")), modifier.getValue(QVariant::fromValue(&unlisted), QStringLiteral("Example")));

    // The modifier was built while the list was full, so -1 here shows that it asks the host at
    // call time.
    host.properties.clear();
    EXPECT_EQ(-1, modifier.columnOf(QStringLiteral("Field")));
}

TEST(TableHelperCellModifierTest, EditsRowsAndRefreshesEveryTime)
{
    RecordingHost host;
    TableHelperCellModifier modifier({QStringLiteral("Name"), QStringLiteral("City")}, &host);
    TripleHolder row(QStringLiteral("firma"), QStringLiteral("City"), QVariant());
    const QVariant element = QVariant::fromValue(&row);

    modifier.modify(element, QStringLiteral("Field"), QStringLiteral("   "));
    EXPECT_EQ(QVariant(QStringLiteral("firma")), row.first) << "blanks keep the old text";
    modifier.modify(element, QStringLiteral("Field"), QStringLiteral(" Firma GmbH "));
    EXPECT_EQ(QVariant(QStringLiteral("Firma GmbH")), row.first);

    // Index 0 is the empty choice and clears the cell. Index 1 is the first name, so the list
    // position is the index minus one.
    modifier.modify(element, QStringLiteral("DatabaseField"), 0);
    EXPECT_TRUE(row.second.isNull());
    modifier.modify(element, QStringLiteral("DatabaseField"), 1);
    EXPECT_EQ(QVariant(QStringLiteral("Name")), row.second);
    EXPECT_EQ(2, host.changes);

    modifier.modify(element, QStringLiteral("Example"), QStringLiteral("ignored"));
    EXPECT_FALSE(row.third.isValid());
    // Five modify calls so far, five refreshes: the blank text and the ignored Example edit
    // refresh too, although neither changes the row.
    EXPECT_EQ(5, host.refreshes);

    // Two names allow the indexes 0 to 2, so 3 is the first one out of range. The row must keep
    // its old choice after the throw.
    EXPECT_THROW(modifier.modify(element, QStringLiteral("DatabaseField"), 3), IndexOutOfBoundsException);
    EXPECT_EQ(QVariant(QStringLiteral("Name")), row.second);
    FieldEntry wrong(QStringLiteral("n"));
    EXPECT_THROW(modifier.modify(QVariant::fromValue(&wrong), QStringLiteral("Field"), QStringLiteral("x")),
                 ClassCastException);
}

TEST(TextControlLinkListenerTest, PrefixesMissingScheme)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"abc ", "http://abc"},
        {"  www.example.org", "http://www.example.org"},
        {"https://example.org", "https://example.org"},
        {"  http://example.org  ", "  http://example.org  "},
        {"HTTP://example.org", "http://HTTP://example.org"},
        {"   ", "   "},
        {"", ""},
    };
    for (const Case& c : cases) {
        QLineEdit edit;
        new TextControlLinkListener(&edit);
        edit.setText(QString::fromUtf8(c.text));
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(&edit, &in);
        EXPECT_EQ(QString::fromUtf8(c.text), edit.text()) << "gaining the focus does nothing";
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(&edit, &out);
        EXPECT_EQ(QString::fromUtf8(c.expected), edit.text()) << c.text;
    }
}

// Creating the listener without a control is allowed; the failure comes when focusLost runs. It is
// called directly because there is no widget to send an event to.
TEST(TextControlLinkListenerTest, MissingControlFailsTheAssertion)
{
    TextControlLinkListener listener(nullptr);
    try {
        listener.focusLost();
        FAIL() << "expected an assertion failure";
    } catch (const IllegalStateException& e) {
        EXPECT_EQ(QStringLiteral("Assertion failed: Value of TextConrol is null."), e.message());
    }
}

TEST(ContentProviderTest, NameValueRowsInListOrderEditableInPlace)
{
    QList<FieldEntry> rows{FieldEntry(QStringLiteral("Revenue"), QStringLiteral("1 Mio")), FieldEntry(QStringLiteral("Size"))};
    NameValueTableContentProvider<FieldEntry> provider;
    EXPECT_EQ(provider.rowCount(), 0);
    EXPECT_TRUE(provider.getElements().isEmpty());
    provider.setInput(&rows);
    QTableView view;
    view.setModel(&provider);
    ASSERT_EQ(provider.rowCount(), 2);
    EXPECT_EQ(provider.columnCount(), 2);
    // Compares addresses, not contents: the elements must be the caller's own, otherwise the edit
    // further down would land in a copy.
    EXPECT_EQ(provider.getElements(), (QList<FieldEntry*>{&rows[0], &rows[1]}));
    EXPECT_EQ(provider.index(0, 0).data().toString(), QStringLiteral("Revenue"));
    EXPECT_EQ(provider.index(0, 1).data().toString(), QStringLiteral("1 Mio"));
    EXPECT_TRUE(provider.index(1, 1).data().toString().isEmpty());

    // The row viewer finds the caller's own rows, and an edit shows after refresh.
    ItemViewRowViewer viewer(&view);
    view.selectRow(1);
    const QVariant selected = viewer.firstSelected();
    // The edit goes through the row pointer and past the model, which is why refresh is called
    // before the shown text is checked.
    NameValueRowAccessor<FieldEntry>().setValue(selected, QStringLiteral("XL"));
    EXPECT_EQ(rows[1].getValue(), QStringLiteral("XL"));
    provider.refresh();
    EXPECT_EQ(provider.index(1, 1).data().toString(), QStringLiteral("XL"));
    provider.setInput(nullptr);
    EXPECT_EQ(provider.rowCount(), 0);
}

TEST(ContentProviderTest, MappingRowsShowTheirThreeTexts)
{
    QList<TripleHolder> rows{TripleHolder(QStringLiteral("firma"), QStringLiteral("Company"), QStringLiteral("Acme")),
                             TripleHolder(QStringLiteral("ort"), QVariant(), QVariant())};
    TableHelperContentProvider provider;
    provider.setInput(&rows);
    EXPECT_EQ(provider.columnCount(), 3);
    EXPECT_EQ(provider.getElements(), (QList<TripleHolder*>{&rows[0], &rows[1]}));
    EXPECT_EQ(provider.index(0, 1).data().toString(), QStringLiteral("Company"));
    EXPECT_EQ(provider.index(0, 2).data().toString(), QStringLiteral("Acme"));
    EXPECT_EQ(provider.index(1, 1).data().toString(), QStringLiteral(""));
    // Column 0 carries the row pointer under Qt::UserRole, as in the name/value fixture; column 2
    // must give an invalid QVariant for that role.
    EXPECT_EQ(provider.index(1, 0).data(Qt::UserRole).value<TripleHolder*>(), &rows[1]);
    EXPECT_FALSE(provider.index(1, 2).data(Qt::UserRole).isValid());
}

TEST(SmallHoldersTest, HolderKeepsAbsentApartAndTheQuietFocusListenerPassesFocusOn)
{
    // Absent and empty stay apart.
    SingleFieldHolder holder(QStringLiteral(";"));
    holder.setValue(QString());
    EXPECT_TRUE(holder.getValue().isNull());
    holder.setValue(QStringLiteral(""));
    EXPECT_FALSE(holder.getValue().isNull());

    // The focus still reaches the control and its other watchers.
    QLineEdit edit;
    new NoOpFocusListener(&edit);
    int seen = 0;
    struct Counter : QObject {
        int* seen;
        explicit Counter(int* s) : seen(s) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
                ++*seen;
            return false;
        }
    } counter(&seen);
    edit.installEventFilter(&counter);
    QFocusEvent in(QEvent::FocusIn);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&edit, &in);
    QApplication::sendEvent(&edit, &out);
    EXPECT_EQ(seen, 2);
}

} // namespace

// A field that has the focus loses it while it is destroyed (with its
// dialog); the completion must not write into the half-destroyed field.
// The field's validator, which outlives it, sees every text written.
TEST(TextControlLinkListenerTest, FocusedFieldDestroyedIsLeftAlone)
{
    struct RecordingValidator : QValidator {
        using QValidator::QValidator;
        State validate(QString& input, int&) const override
        {
            seen << input;
            return Acceptable;
        }
        mutable QStringList seen;
    };
    QWidget window;
    // Window and validator are both on the stack. The validator is declared after its parent, so
    // it is destroyed first and leaves the window's children; in the other order the window would
    // delete a stack object.
    RecordingValidator validator(&window);
    auto* edit = new QLineEdit(&window);
    new TextControlLinkListener(edit);
    edit->setText(QStringLiteral("www.example.org"));
    edit->setValidator(&validator);
    window.show();
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    // Without real focus the destruction would cause no focus loss, and the check at the end would
    // pass without testing anything, so the test stops here.
    ASSERT_TRUE(edit->hasFocus());
    validator.seen.clear();
    delete edit;
    EXPECT_TRUE(validator.seen.isEmpty()) << validator.seen.join(QLatin1Char('|')).toStdString();
}
