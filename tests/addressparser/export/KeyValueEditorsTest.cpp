/*
 * Tests the editors for key and value rows, one as a table and one as a tree, and the dialog that
 * switches fields on and off. All of them work on row objects that the caller owns, so the tests
 * change a cell through the view and then look for the result in the row itself. Most checks read
 * the Qt model for what is displayed, while typeInto and mouse clicks drive the view like a user.
 * Views that are clicked or typed into are shown first.
 */
#include "addressparser/export/KeyValueColumnListener.h"
#include "addressparser/export/KeyValueTableEditor.h"
#include "addressparser/export/KeyValueTreeEditor.h"
#include "addressparser/export/TableEditDialog.h"
#include "addressparser/model/IdentifiedItemList.h"
#include "viewutils/UiHelper.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// The caller takes over the new row; the tests pass it to own() so that it gets deleted.
IdentifiedItemList* listRow(const QString& label, const QStringList& items)
{
    auto* row = new IdentifiedItemList(QStringLiteral("id_") + label, label);
    row->setItems(items);
    return row;
}

QString cell(QAbstractItemModel* model, int row, int column, const QModelIndex& parent = {})
{
    return model->data(model->index(row, column, parent), Qt::DisplayRole).toString();
}

// Opens the editor of a cell as the user does, types `text` and commits it.
// False when no editor opened.
bool typeInto(QAbstractItemView* view, const QModelIndex& index, const QString& text)
{
    view->setCurrentIndex(index);
    view->edit(index);
    // An open editor is the widget set at its index; a cell that refuses editing has none.
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(index));
    if (!editor)
        return false;
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits on a queued call
    // processEvents() alone does not carry out a deleteLater(). Destroying the closed editor here
    // keeps a later call from finding the old one at the same index.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

class KeyValueEditorsTest : public ::testing::Test {
protected:
    // Runs after the test body, when the panels declared there are already gone, so none of them
    // outlives its rows.
    void TearDown() override { qDeleteAll(m_owned); }
    AddressFieldHolder* holder(const QString& label, const QString& value)
    {
        auto* h = new AddressFieldHolder(QStringLiteral("id_") + label, label, value);
        m_owned.append(h);
        return h;
    }
    // Registers a row made elsewhere and returns it, so that the call can stand inside a list. A
    // row must be added only once, or it would be deleted twice.
    AddressFieldHolder* own(AddressFieldHolder* h)
    {
        m_owned.append(h);
        return h;
    }
    QList<AddressFieldHolder*> m_owned;
    QWidget m_parent;
};

TEST_F(KeyValueEditorsTest, TableShowsRowsInOrderWithCleanedValues)
{
    KeyValueTableEditor panel(&m_parent);
    QWidget* composite = panel.createControl(&m_parent);
    ASSERT_EQ(composite->parentWidget(), &m_parent);
    QAbstractItemModel* model = panel.getViewer();
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Key"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    EXPECT_EQ(composite->findChild<QLabel*>()->text(), QStringLiteral("Edit values before export"));

    // The input arrives after the control was created, and the table has to pick it up.
    panel.setInput(QList<AddressFieldHolder*>{
        holder("City", "a\tb\r\nc"), holder("Zip", QString()), own(listRow("Phones", {"a", QString(), "b\nx"})),
        own(new IdentifiedItemList("id_Empty", "Empty"))});
    ASSERT_EQ(model->rowCount(), 4);
    EXPECT_EQ(cell(model, 0, 0), QStringLiteral("City"));
    // Tab and carriage return each become a blank and the line feed becomes a comma, so
    // "a\tb\r\nc" reads "a b ,c".
    EXPECT_EQ(cell(model, 0, 1), QStringLiteral("a b ,c"));
    EXPECT_EQ(cell(model, 1, 1), QStringLiteral(""));
    // The null item leaves an empty place between two commas.
    EXPECT_EQ(cell(model, 2, 1), QStringLiteral("a,,b\nx")); // list items are not cleaned up
    EXPECT_EQ(cell(model, 3, 1), QStringLiteral(""));
}

TEST_F(KeyValueEditorsTest, ValueEditsAreTrimmedAndWrittenIntoTheRow)
{
    AddressFieldHolder* city = holder("City", "Ulm");
    KeyValueTableEditor panel(&m_parent, QList<AddressFieldHolder*>{city});
    // Has to come before createControl, which is where the label is made or left out.
    panel.setDescription(QString());
    QWidget* composite = panel.createControl(&m_parent);
    EXPECT_EQ(composite->findChild<QLabel*>(), nullptr); // no description, no label
    m_parent.show();
    QAbstractItemModel* model = panel.getViewer();
    QAbstractItemView* view = panel.getControl();

    ASSERT_TRUE(typeInto(view, model->index(0, 1), QStringLiteral("  x  ")));
    EXPECT_EQ(city->getValue(), QStringLiteral("x"));
    ASSERT_TRUE(typeInto(view, model->index(0, 1), QStringLiteral("   ")));
    // A text of blanks is stored as null, not as an empty text, though the cell shows both alike.
    EXPECT_TRUE(city->getValue().isNull());
    EXPECT_EQ(cell(model, 0, 1), QStringLiteral(""));

    EXPECT_FALSE(typeInto(view, model->index(0, 0), QStringLiteral("Town"))); // the Key column never edits
    EXPECT_EQ(city->getLabel(), QStringLiteral("City"));
    // Editing can be switched off and on while the table is already in use.
    panel.setEditable(false);
    EXPECT_FALSE(typeInto(view, model->index(0, 1), QStringLiteral("y")));
    EXPECT_TRUE(city->getValue().isNull());
    panel.setEditable(true);
    EXPECT_TRUE(typeInto(view, model->index(0, 1), QStringLiteral("y")));
    EXPECT_EQ(city->getValue(), QStringLiteral("y"));
}

TEST_F(KeyValueEditorsTest, TreeOpensListsOfSeveralItems)
{
    KeyValueTreeEditor panel(&m_parent, QList<AddressFieldHolder*>{
                                            own(listRow("Leading", {"", "a", ""})), own(listRow("Single", {"x"})),
                                            own(listRow("Pair", {"x\ny", "y"})), holder("City", "a\tb\r\nc")});
    // The tree fills the parent it is given and returns it, whereas the table makes a composite of
    // its own below it.
    EXPECT_EQ(panel.createControl(&m_parent), &m_parent);
    QAbstractItemModel* model = panel.getViewer();
    ASSERT_EQ(model->rowCount(), 4);
    // The leading empty item vanishes together with its comma, while the trailing one still leaves
    // its comma behind.
    EXPECT_EQ(cell(model, 0, 1), QStringLiteral("a,"));
    EXPECT_EQ(cell(model, 1, 1), QStringLiteral("x"));
    // A single item is already fully shown in its own row, so there is nothing to open.
    EXPECT_FALSE(model->hasChildren(model->index(1, 0)));
    // The line feed inside the first item is shown as a comma as well, so two items look like
    // three.
    EXPECT_EQ(cell(model, 2, 1), QStringLiteral("x,y,y"));
    const QModelIndex pair = model->index(2, 0);
    ASSERT_TRUE(model->hasChildren(pair));
    ASSERT_EQ(model->rowCount(pair), 2);
    // Item rows have no key of their own.
    EXPECT_EQ(cell(model, 0, 0, pair), QStringLiteral(""));
    EXPECT_EQ(cell(model, 0, 1, pair), QStringLiteral("x,y")); // line feed shown as a comma
    EXPECT_EQ(cell(model, 1, 1, pair), QStringLiteral("y"));
    // A child in the second column still has the first column of its list's row as parent, as Qt's
    // tree views expect.
    EXPECT_EQ(model->parent(model->index(1, 1, pair)), pair);
    EXPECT_EQ(cell(model, 3, 1), QStringLiteral("a b ,c"));

    // Values of the fields edit as in the table; the item rows do not.
    m_parent.show();
    auto* tree = qobject_cast<QTreeView*>(panel.getControl());
    // Opens the item rows, so that the refusal below is not merely due to a closed branch.
    tree->expandAll();
    EXPECT_FALSE(typeInto(tree, model->index(0, 1, pair), QStringLiteral("z")));
    EXPECT_TRUE(typeInto(tree, model->index(3, 1), QStringLiteral(" Ulm ")));
    EXPECT_EQ(panel.getInput()->at(3)->getValue(), QStringLiteral("Ulm"));
}

TEST_F(KeyValueEditorsTest, HeaderClicksChangeNothingAndTheHookHandsBack)
{
    AddressFieldHolder* zip = holder("Zip", "89073");
    AddressFieldHolder* city = holder("City", "Ulm");
    // The keys are in descending order on purpose: sorting by key would move City to the top and
    // be noticed.
    const QList<AddressFieldHolder*> rows{zip, city};
    KeyValueTableEditor table(&m_parent, rows);
    table.createControl(&m_parent);
    // The tree takes over the parent it gets, so it needs one apart from the table's.
    QWidget treeParent;
    KeyValueTreeEditor tree(&treeParent, rows);
    tree.createControl(&treeParent);
    m_parent.show();
    treeParent.show();

    for (KeyValueEditorBase* panel : {static_cast<KeyValueEditorBase*>(&table), static_cast<KeyValueEditorBase*>(&tree)}) {
        ASSERT_EQ(panel->getColumnListeners().size(), 2);
        for (int column : {0, 1}) {
            EXPECT_EQ(panel->getColumnListeners().at(column)->getColumn(), column);
            EXPECT_EQ(panel->getColumnListeners().at(column)->getPanel(), panel);
        }
        // Table and tree views have no common call for their header, so the cast decides which one
        // to ask.
        QHeaderView* header = qobject_cast<QTableView*>(panel->getControl())
            ? qobject_cast<QTableView*>(panel->getControl())->horizontalHeader()
            : qobject_cast<QTreeView*>(panel->getControl())->header();
        // Clicks the first column again at the end, since a sortable header would change its
        // direction on repeated clicks.
        for (int column : {0, 1, 0}) {
            // Five pixels into the section and at half height, so that the click lands inside the
            // column and not on its border.
            const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        }
        // The caller's order, no sort mark, no value touched.
        QAbstractItemModel* model = panel->getViewer();
        EXPECT_EQ(cell(model, 0, 0), QStringLiteral("Zip"));
        EXPECT_EQ(cell(model, 1, 0), QStringLiteral("City"));
        EXPECT_FALSE(header->isSortIndicatorShown());
        // Compares the row pointers, so the same objects must be there in the same order.
        EXPECT_EQ(*panel->getInput(), rows);
        EXPECT_EQ(zip->getValue(), QStringLiteral("89073"));
        EXPECT_EQ(city->getValue(), QStringLiteral("Ulm"));
    }

    // An invalid value, a number, a text and a null text all have to come back unchanged.
    for (const QVariant& value : {QVariant(), QVariant(7), QVariant(QStringLiteral("x")), QVariant(QString())}) {
        EXPECT_EQ(table.identity(value), value);
        EXPECT_EQ(tree.identity(value), value);
        EXPECT_EQ(TableEditDialog(nullptr, {}).identity(value), value);
    }
}

TEST(TableEditDialogTest, ClickOnActiveSwitchesTheRowAtOnce)
{
    // The dialog works on pointers to these markers, so they are declared before it and outlive
    // it.
    EmptyMarker name{QStringLiteral("Name"), true, QString()};
    EmptyMarker phone{QStringLiteral("Phone"), false, QString()};
    TableEditDialog dialog(nullptr, {&name, &phone});
    dialog.setDescription(QStringLiteral("Choose the fields"));
    dialog.show();
    // The clicks below need a window that is on screen with its rows laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("TableEditDialog"));
    EXPECT_EQ(dialog.descriptionLabel()->text(), QStringLiteral("Choose the fields"));
    QTableView* table = dialog.getTable();
    QAbstractItemModel* model = table->model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Active"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("Field"));
    const qint64 checked = UiHelper::getImage(QStringLiteral("checked.gif")).cacheKey();
    const qint64 unchecked = UiHelper::getImage(QStringLiteral("unchecked.gif")).cacheKey();
    // Two missing images would share one key, and the image checks below would then prove nothing.
    ASSERT_NE(checked, unchecked);
    auto image = [&](int row) { return model->data(model->index(row, 0), Qt::DecorationRole).value<QPixmap>().cacheKey(); };
    EXPECT_EQ(image(0), checked);
    EXPECT_EQ(image(1), unchecked);
    EXPECT_EQ(cell(model, 0, 1), QStringLiteral("Name"));
    // The Active column shows its state by picture alone.
    EXPECT_EQ(cell(model, 1, 0), QStringLiteral(""));

    // A single click is enough; the marker changes at once, with no editor and no confirmation.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(model->index(1, 0)).center());
    EXPECT_TRUE(phone.active);
    EXPECT_EQ(image(1), checked);
    // The Field column has nothing to edit.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(model->index(0, 1)).center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(model->index(0, 1)).center());
    // Neither the click nor the double click has opened an editor.
    EXPECT_EQ(table->indexWidget(model->index(0, 1)), nullptr);
    EXPECT_EQ(name.text, QStringLiteral("Name"));
    EXPECT_TRUE(name.active);

    // Cancel keeps the switch; only the result code tells it from OK.
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(phone.active);
}

TEST(TableEditDialogTest, EmptyInputAndLateDescription)
{
    TableEditDialog dialog(nullptr, {});
    // Builds the window without showing it, which is enough for the table and the label to exist.
    dialog.create();
    EXPECT_EQ(dialog.getTable()->model()->rowCount(), 0);
    EXPECT_EQ(dialog.getTable()->model()->columnCount(), 2);
    EXPECT_EQ(dialog.descriptionLabel()->text(), QStringLiteral("Edit values before export"));
    dialog.setDescription(QStringLiteral("later"));
    // The label takes its text when the dialog is created, so a later description has no effect on
    // it.
    EXPECT_EQ(dialog.descriptionLabel()->text(), QStringLiteral("Edit values before export"));
    EmptyMarker row{QStringLiteral("Zip"), false, QString()};
    // Rows, unlike the description, may still be replaced after creation.
    dialog.setInput({&row});
    EXPECT_EQ(cell(dialog.getTable()->model(), 0, 1), QStringLiteral("Zip"));
}

} // namespace
