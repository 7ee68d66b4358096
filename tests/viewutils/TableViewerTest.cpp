/*
 * Checks the table viewer and its helpers: sorting, cell editing, inserting rows by drag, list
 * state and building the mapping table. A viewer sits between a model of row pointers and the
 * view: a label provider supplies the shown texts, a sorting layer the order, and a cell modifier
 * carries edits back into the rows. The name/value tests share one fixture that is also the host
 * of its label provider and modifier. The other tests drive their helpers directly, through small
 * fake dialogs or with events sent to the viewport.
 */
#include "ViewUtilsTestHelpers.h"

#include "addressparser/model/FieldEntry.h"
#include "viewutils/ComboCellEditor.h"
#include "viewutils/ItemListModel.h"
#include "viewutils/NameValueCellModifier.h"
#include "viewutils/NameValueComparator1.h"
#include "viewutils/NameValueComparator2.h"
#include "viewutils/NameValueLabelProvider.h"
#include "viewutils/SelectItemCheckListener.h"
#include "viewutils/SwitchableCellEditor.h"
#include "viewutils/TableColumnSorter.h"
#include "viewutils/TableHelper.h"
#include "viewutils/TableItemInserter.h"
#include "viewutils/TableRowDragSourceListener.h"
#include "viewutils/TableViewer.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QImage>
#include <QMimeData>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

using viewtest::waitUntil;

// A name/value table as the program's would be: rows over a model, texts from
// the label provider, the value column edited by the switchable editor.
class NameValueFixture : public NameValueTableHost {
public:
    // Rows are filled before their addresses go into the model. Label provider and modifier
    // already hold this object from member initialisation, but the host calls that use viewer work
    // only once it is set here.
    NameValueFixture()
    {
        rows = {FieldEntry(QStringLiteral("b"), QStringLiteral("x")), FieldEntry(QStringLiteral("Title"), QStringLiteral("Sir")),
                FieldEntry(QStringLiteral("a"), QStringLiteral("x")), FieldEntry(QStringLiteral("Title"), QStringLiteral("Dr"))};
        model.setColumnCount(2);
        for (FieldEntry& entry : rows) {
            // A text the tests do not expect anywhere: if it showed up, the model would have been
            // read directly and the label provider passed over.
            auto* item = new QStandardItem(QStringLiteral("model text"));
            item->setData(QVariant::fromValue(&entry), Qt::UserRole);
            model.appendRow({item, new QStandardItem(QStringLiteral("model text"))});
        }
        viewer = new TableViewer(&table);
        viewer->setContentProvider(&model);
        viewer->setColumnProperties({QStringLiteral("name"), QStringLiteral("value")});
        viewer->setLabelProvider(&labels);
        viewer->setCellEditors({nullptr, &editor});
        viewer->setCellModifier(&modifier);
        table.resize(300, 200);
        table.show();
    }
    // An empty list means free text, a filled one a choice; this decides in which of its two modes
    // the value editor opens.
    QStringList getAllowedValues(const QString& name) const override
    {
        return name == QLatin1String("Title") ? QStringList{QStringLiteral("Dr"), QStringLiteral("Prof")} : QStringList();
    }
    QStringList columnProperties() const override { return viewer->getColumnProperties(); }
    void refresh() override { viewer->refresh(); }

    // Reads through the sorting layer, so the result follows the displayed order and the label
    // provider's texts. The starting rows give "b,Title,a,Title" for column 0.
    QString shown(int column) const
    {
        QStringList texts;
        for (int row = 0; row < viewer->getSorting()->rowCount(); ++row)
            texts << viewer->getSorting()->index(row, column).data().toString();
        return texts.join(QLatin1Char(','));
    }
    void click(int column) { emit table.horizontalHeader()->sectionClicked(column); }
    static void key(QWidget* widget, Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
    }

    std::vector<FieldEntry> rows;
    QStandardItemModel model;
    QTableView table;
    TableViewer* viewer;
    NameValueLabelProvider<FieldEntry> labels{this};
    SwitchableCellEditor editor;
    NameValueCellModifier<FieldEntry> modifier{this, &editor};
};

// Each further click on a column goes from ascending to descending to unsorted. Ascending follows
// character codes, so "Title" (84 for T) comes before "a" (97) and "b" (98). The third click must
// bring back the provider's order and hide the indicator.
TEST(TableViewerTest, HeaderClicksCycleAndSortStably)
{
    NameValueFixture t;
    EXPECT_FALSE(t.table.isSortingEnabled());
    auto* byName = new TableColumnSorter(0, &t.table, t.viewer->getSorting(), std::make_unique<NameValueComparator1<FieldEntry>>());
    auto* byValue = new TableColumnSorter(1, &t.table, t.viewer->getSorting(), std::make_unique<NameValueComparator2<FieldEntry>>());
    QHeaderView* header = t.table.horizontalHeader();
    const QString unsorted = QStringLiteral("b,Title,a,Title");
    EXPECT_EQ(t.shown(0), unsorted);
    t.click(0);
    EXPECT_EQ(t.shown(0), QStringLiteral("Title,Title,a,b"));
    EXPECT_EQ(byName->getDirection(), 1);
    EXPECT_EQ(header->sortIndicatorSection(), 0);
    t.click(0);
    EXPECT_EQ(t.shown(0), QStringLiteral("b,a,Title,Title"));
    t.click(0);
    EXPECT_EQ(t.shown(0), unsorted);
    EXPECT_FALSE(header->isSortIndicatorShown());
    t.click(0);
    EXPECT_EQ(byName->getDirection(), 1);
    t.click(0); // descending
    // Switching columns starts at ascending even though the name column stands at descending. Both
    // titles have values that sort before the two x rows, which is why they lead.
    t.click(1);
    EXPECT_EQ(byValue->getDirection(), 1);
    EXPECT_EQ(header->sortIndicatorSection(), 1);
    // Equal values keep the provider's order: b before a for "x".
    EXPECT_EQ(t.shown(0), QStringLiteral("Title,Title,b,a"));
}

// The combo holds an empty item followed by the allowed values, so "Title" gives three items: 0
// empty, 1 Dr, 2 Prof. "Sir" is not among them and therefore opens at 0. The editor's value is the
// index, which the modifier turns back into a text.
TEST(TableViewerTest, ValueOutsideTheAllowedOnesShowsEmptyAndEditsAsChoice)
{
    NameValueFixture t;
    // "Sir" is no allowed title: shown empty; "Dr" is; free names show their value.
    EXPECT_EQ(t.shown(1), QStringLiteral("x,,x,Dr"));
    EXPECT_EQ(t.shown(0), QStringLiteral("b,Title,a,Title"));

    ASSERT_TRUE(t.viewer->editElement(t.viewer->elementAt(1), 1));
    EXPECT_FALSE(t.editor.isTextMode());
    ASSERT_NE(t.editor.getCombo(), nullptr);
    EXPECT_EQ(t.editor.getCombo()->count(), 3);
    EXPECT_EQ(t.editor.getCombo()->currentIndex(), 0);
    EXPECT_EQ(t.editor.getValue(), QVariant(0));
    t.editor.getCombo()->setCurrentIndex(2);
    NameValueFixture::key(t.editor.getCombo(), Qt::Key_Return);
    EXPECT_FALSE(t.viewer->isCellEditorActive());
    EXPECT_EQ(t.rows[1].getValue(), QStringLiteral("Prof"));

    // The empty item stores no value.
    ASSERT_TRUE(t.viewer->editElement(t.viewer->elementAt(3), 1));
    EXPECT_EQ(t.editor.getCombo()->currentIndex(), 1);
    t.editor.getCombo()->setCurrentIndex(0);
    NameValueFixture::key(t.editor.getCombo(), Qt::Key_Return);
    // isNull tells no value from an empty text, which == on QString would not.
    EXPECT_TRUE(t.rows[3].getValue().isNull());

    // Escape leaves the row alone.
    ASSERT_TRUE(t.viewer->editElement(t.viewer->elementAt(1), 1));
    t.editor.getCombo()->setCurrentIndex(1);
    NameValueFixture::key(t.editor.getCombo(), Qt::Key_Escape);
    EXPECT_EQ(t.rows[1].getValue(), QStringLiteral("Prof"));

    // Beyond the list: an empty value, not a crash.
    t.modifier.modify(t.viewer->elementAt(1), QStringLiteral("value"), 7);
    EXPECT_EQ(t.rows[1].getValue(), QStringLiteral(""));
}

// "b" has no allowed values, so the same editor opens as a text field. The first round types and
// escapes, the second types the same and commits, so only the closing key makes the difference.
TEST(TableViewerTest, TextRowsEditAsTextWithReturnAndEscape)
{
    NameValueFixture t;
    ASSERT_TRUE(t.viewer->editElement(t.viewer->elementAt(0), 1));
    EXPECT_TRUE(t.editor.isTextMode());
    EXPECT_EQ(t.editor.getValue(), QVariant(QStringLiteral("x")));
    t.editor.getText()->setText(QStringLiteral("typed"));
    NameValueFixture::key(t.editor.getText(), Qt::Key_Escape);
    EXPECT_EQ(t.rows[0].getValue(), QStringLiteral("x"));
    ASSERT_TRUE(t.viewer->editElement(t.viewer->elementAt(0), 1));
    t.editor.getText()->setText(QStringLiteral("typed"));
    NameValueFixture::key(t.editor.getText(), Qt::Key_Return);
    EXPECT_EQ(t.rows[0].getValue(), QStringLiteral("typed"));
    EXPECT_EQ(t.shown(1), QStringLiteral("typed,,x,Dr"));
    // The name column has no editor.
    EXPECT_FALSE(t.viewer->editElement(t.viewer->elementAt(0), 0));
}

TEST(SwitchableCellEditorTest, ComboModeHasNoClipboardAndAnIndexValue)
{
    QWidget parent;
    SwitchableCellEditor editor(&parent);
    ASSERT_NE(editor.getControl(), nullptr);
    EXPECT_TRUE(editor.isTextMode());
    editor.setValue(QStringLiteral("abc"));
    // The type of the value follows the mode: a string for text, an int index for the combo.
    EXPECT_EQ(editor.getValue().typeId(), QMetaType::QString);
    editor.performSelectAll();
    EXPECT_TRUE(editor.isCopyEnabled());
    editor.performCopy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc"));

    editor.comboPart()->setItems({QStringLiteral(""), QStringLiteral("one")});
    editor.setTextMode(false);
    editor.setValue(1);
    EXPECT_EQ(editor.getValue(), QVariant(1));
    // A known clipboard text makes a stray copy or cut visible. "abc" was selected above in the
    // text part, so a paste, cut or delete that reached it would show in the check of that text.
    QApplication::clipboard()->setText(QStringLiteral("outside"));
    editor.performCut();
    editor.performPaste();
    editor.performDelete();
    editor.performSelectAll();
    editor.performCopy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("outside"));
    EXPECT_EQ(editor.getText()->text(), QStringLiteral("abc"));
    for (bool enabled : {editor.isCopyEnabled(), editor.isCutEnabled(), editor.isPasteEnabled(), editor.isDeleteEnabled(),
                         editor.isSelectAllEnabled()})
        EXPECT_FALSE(enabled);
    // Room for ten average characters plus 10 pixels: with an average width of 7 that makes 80.
    EXPECT_EQ(editor.getLayoutData().minimumWidth, 10 * editor.getCombo()->fontMetrics().averageCharWidth() + 10);
    EXPECT_TRUE(editor.dependsOnExternalFocusListener());

    ComboCellEditor combo({QStringLiteral("a")}, QStringLiteral("kept"));
    combo.create(&parent);
    EXPECT_EQ(combo.getCombo()->maxVisibleItems(), 10);
    EXPECT_EQ(combo.getExtra(), QVariant(QStringLiteral("kept")));
}

// The last constructor argument selects replacing or appending. Replacing writes into an existing
// row and so refuses a point without one; appending accepts that same point and adds a row. drop
// returns the index of the row it wrote: 0 for the replaced row, then 1 and 2 for the added ones.
TEST(TableItemInserterTest, PlaceholderWritesAnEmptyCellAndReplaceNeedsARow)
{
    QTableWidget table(1, 2);
    table.setItem(0, 1, new QTableWidgetItem(QStringLiteral("old")));
    table.resize(300, 200);
    table.show();
    const QPoint onRow = table.visualItemRect(table.item(0, 1)).center();
    const QPoint below(5, 180);

    TableItemInserter replace(&table, 1, true);
    QMimeData marker;
    marker.setText(TableRowDragSourceListener::NULL_MARKER);
    EXPECT_TRUE(replace.dropAccept(onRow));
    EXPECT_EQ(replace.drop(onRow, &marker), 0);
    EXPECT_EQ(table.item(0, 1)->text(), QStringLiteral(""));
    EXPECT_FALSE(replace.dropAccept(below));

    TableItemInserter append(&table, -1, false);
    QMimeData text;
    text.setText(QStringLiteral("new row"));
    EXPECT_TRUE(append.dropAccept(below));
    EXPECT_EQ(append.drop(below, &text), 1);
    EXPECT_EQ(table.item(1, 0)->text(), QStringLiteral("new row"));
    EXPECT_EQ(table.currentRow(), 1);
    EXPECT_EQ(append.drop(below, nullptr), 2);
    EXPECT_EQ(table.item(2, 0)->text(), QStringLiteral(""));

    // Copy is chosen although a move was proposed; a source that offers only a move is refused.
    EXPECT_EQ(TableItemInserter::dragEnter(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction), Qt::CopyAction);
    EXPECT_EQ(TableItemInserter::dragEnter(Qt::MoveAction, Qt::MoveAction), Qt::IgnoreAction);
}

TEST(TableItemInserterTest, DraggingAtAnEdgeScrollsAndInTheMiddleSelects)
{
    // Sixty rows in a table 160 pixels high give the scroll bar a range, without which no edge
    // could scroll.
    QTableWidget table(60, 1);
    for (int row = 0; row < 60; ++row)
        table.setItem(row, 0, new QTableWidgetItem(QString::number(row)));
    table.resize(200, 160);
    table.show();
    TableItemInserter inserter(&table, 0, true);
    QWidget* viewport = table.viewport();
    QScrollBar* bar = table.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);

    QMimeData text;
    text.setText(QStringLiteral("x"));
    // A drag enters the viewport before it moves over it: the application
    // hands moves only to the widget that took the entry.
    bool entered = false;
    // Sends the entry once and repeats it only after a refusal or a reset of entered. Returns
    // whether the move itself was accepted.
    auto dragTo = [&](const QPoint& pos, const QMimeData* data) {
        if (!entered) {
            QDragEnterEvent enter(pos, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &enter);
            entered = enter.isAccepted();
        }
        QDragMoveEvent move(pos, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        return move.isAccepted();
    };
    const QPoint bottom(20, viewport->height() - 3);
    const QPoint middle(20, viewport->height() / 2);
    const QPoint top(20, 2);

    // The middle: the row there is selected, nothing scrolls.
    ASSERT_TRUE(dragTo(middle, &text));
    EXPECT_FALSE(inserter.isScrolling());
    EXPECT_EQ(table.currentRow(), table.rowAt(middle.y()));
    EXPECT_EQ(bar->value(), 0);

    // Resting at the bottom edge: the table moves on down by itself.
    ASSERT_TRUE(dragTo(bottom, &text));
    EXPECT_TRUE(inserter.isScrolling());
    // Scrolling goes on without further drag events, so the test has to wait until the bar has
    // reached 3.
    EXPECT_TRUE(waitUntil([&]() { return bar->value() >= 3; }));
    // Leaving the edge stops it where it is.
    dragTo(middle, &text);
    EXPECT_FALSE(inserter.isScrolling());
    // Taken after the scrolling has stopped, so it is a steady mark; a smaller value later proves
    // movement upwards.
    const int reached = bar->value();

    // The top edge scrolls back up; the drag leaving the table ends it.
    dragTo(top, &text);
    EXPECT_TRUE(waitUntil([&]() { return bar->value() < reached; }));
    QDragLeaveEvent leave;
    QApplication::sendEvent(viewport, &leave);
    // The drag has left, so the next dragTo must begin with a new entry event.
    entered = false;
    EXPECT_FALSE(inserter.isScrolling());

    // At the very end there is nothing more to scroll: it stops by itself.
    bar->setValue(bar->maximum());
    dragTo(bottom, &text);
    EXPECT_TRUE(waitUntil([&]() { return !inserter.isScrolling(); }));
    EXPECT_EQ(bar->value(), bar->maximum());

    // A drag without text is refused and gets no feedback: the scrolling
    // a text drag started there ends.
    bar->setValue(0);
    ASSERT_TRUE(dragTo(bottom, &text));
    EXPECT_TRUE(inserter.isScrolling());
    QMimeData image;
    image.setImageData(QImage(1, 1, QImage::Format_RGB32));
    // entered is still true, so no new entry is sent and the refusal comes from the move alone.
    EXPECT_FALSE(dragTo(bottom, &image));
    EXPECT_FALSE(inserter.isScrolling());
}

// box and entries are what the listener reads, state and listEnabled what it writes.
class FakeListDialog : public SelectItemListHost {
public:
    bool isRightBoxChecked() const override { return box; }
    void setRightCheckState(bool checked) override { state = checked; }
    bool rightSideHasMenuEntries() const override { return entries; }
    void setRightListEnabled(bool enabled) override { listEnabled = enabled; }
    bool box = false, state = false, entries = false, listEnabled = true;
};

// The list is off in one case of four: ticked and no menu entries. The check state simply follows
// the box in all four.
TEST(SelectItemCheckListenerTest, RightListIsOffWhileTickedWithoutMenuEntries)
{
    struct Case {
        bool box, entries, listEnabled;
    } cases[] = {{true, false, false}, {true, true, true}, {false, false, true}, {false, true, true}};
    for (const Case& c : cases) {
        FakeListDialog dialog;
        dialog.box = c.box;
        dialog.entries = c.entries;
        SelectItemCheckListener(&dialog).widgetSelected(SelectionEvent{});
        EXPECT_EQ(dialog.state, c.box);
        EXPECT_EQ(dialog.listEnabled, c.listEnabled) << c.box << c.entries;
    }
    ItemListModel model;
    EXPECT_TRUE(model.showOk);
    EXPECT_TRUE(model.getItems().isEmpty());
    model.add(nullptr);
    EXPECT_EQ(model.getItems().size(), 1);
}

// The mapping dialog as the table builder sees it.
class FakeMappingDialog : public TableHelperDialog, public TableLabelProvider {
public:
    FakeMappingDialog() { model.setColumnCount(3); }
    QStringList columnTitles() const override
    {
        return {QStringLiteral("Field"), QStringLiteral("DatabaseField"), QStringLiteral("Example Value")};
    }
    const QList<TripleHolder>& mappingList() const override { return rows; }
    QAbstractItemModel* contentProvider() override { return &model; }
    // Rebuilt from scratch because the test assigns a new list to rows, which leaves the old row
    // pointers in the model dangling. The two other items stay without text, since getColumnText
    // supplies what is shown.
    void resetProviderInput() override
    {
        model.removeRows(0, model.rowCount());
        for (TripleHolder& row : rows) {
            auto* item = new QStandardItem;
            item->setData(QVariant::fromValue(&row), Qt::UserRole);
            model.appendRow({item, new QStandardItem, new QStandardItem});
        }
    }
    const TableLabelProvider* labelProvider() const override { return this; }
    QString getColumnText(const QVariant& element, int column) const override
    {
        const TripleHolder* row = RowElement::rowOf<TripleHolder>(element, "TripleHolder");
        const QVariant& cell = column == 0 ? row->first : column == 1 ? row->second : row->third;
        return cell.toString();
    }
    // Parallel to fieldNames: "Town" is the shown name for "City", "Postcode" for "Zip". Both
    // lists must keep the same length and order.
    QVariantList fields() const override { return {QStringLiteral("City"), QStringLiteral("Zip")}; }
    QStringList fieldNames() const override { return {QStringLiteral("Town"), QStringLiteral("Postcode")}; }
    // The dialog owns the editor; the returned pointer is valid until the next call or the
    // dialog's end.
    CellEditor* comboEditor(const QStringList& items) override
    {
        combo = std::make_unique<ComboBoxCellEditor>(items);
        return combo.get();
    }
    void choiceChanged() override { ++changes; }

    QList<TripleHolder> rows;
    QStandardItemModel model;
    std::unique_ptr<ComboBoxCellEditor> combo;
    int changes = 0;
};

TEST(TableHelperTest, BuildsTheMappingTableAndFollowsExampleValues)
{
    FakeMappingDialog dialog;
    dialog.rows = {TripleHolder(QStringLiteral("ort"), QVariant(), QVariant())};
    TableHelper helper(&dialog);
    QWidget parent;
    QTableView* table = helper.createTable(&parent);
    TableViewer* viewer = helper.getViewer();
    EXPECT_EQ(viewer->getColumnProperties(), dialog.columnTitles());
    EXPECT_EQ(viewer->columnTitle(1), QStringLiteral("DatabaseField"));
    EXPECT_EQ(table->model()->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("Field"));
    EXPECT_EQ(table->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(dialog.combo->getItems(), (QStringList{QStringLiteral(""), QStringLiteral("Town"), QStringLiteral("Postcode")}));

    // No row has an example value yet, so the third title is blank and its column is only 50 wide,
    // while the first takes 200. Once "Berlin" is there, the widths become 100, 150 and 150.
    helper.updateColumns();
    EXPECT_EQ(viewer->columnTitle(2), QStringLiteral(""));
    EXPECT_EQ(table->columnWidth(0), 200);
    EXPECT_EQ(table->columnWidth(2), 50);
    dialog.rows = {TripleHolder(QStringLiteral("ort"), QVariant(), QStringLiteral("Berlin"))};
    helper.updateColumns();
    EXPECT_EQ(viewer->columnTitle(2), QStringLiteral("Example Value"));
    EXPECT_EQ(table->columnWidth(0), 100);
    EXPECT_EQ(table->columnWidth(1), 150);
    EXPECT_EQ(table->columnWidth(2), 150);

    // Choosing the second field writes it into the row and tells the dialog.
    ASSERT_TRUE(viewer->editElement(viewer->elementAt(0), 1));
    dialog.combo->getCombo()->setCurrentIndex(2);
    // setCurrentIndex alone does not emit activated, which Qt reserves for a user's choice, so the
    // signal is sent by hand to commit the edit.
    emit dialog.combo->getCombo()->activated(2);
    // Item 2 less the leading empty one is position 1 of fields(), so the row gets "Zip" and not
    // the shown name "Postcode".
    EXPECT_EQ(dialog.rows[0].second, QVariant(QStringLiteral("Zip")));
    EXPECT_EQ(dialog.changes, 1);
    EXPECT_EQ(viewer->getSorting()->index(0, 1).data().toString(), QStringLiteral("Zip"));
    // The example column is not edited.
    EXPECT_FALSE(viewer->editElement(viewer->elementAt(0), 2));
}

} // namespace
