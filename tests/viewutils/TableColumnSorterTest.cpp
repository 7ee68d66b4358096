/*
 * Clicks on table headers and checks the row order, the sort indicator and the active comparator
 * that result. The source model keeps its rows in place while the proxy reorders them, so the
 * names are read through the proxy. Two sorters, one per column, share that proxy and header, and
 * a click on one column takes the sorting away from the other.
 */
#include "ViewUtilsTestHelpers.h"

#include "addressparser/model/FieldEntry.h"
#include "viewutils/NameValueComparator1.h"
#include "viewutils/NameValueComparator2.h"
#include "viewutils/SortingRowProxy.h"
#include "viewutils/TableColumnSorter.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A two-column name/value table with a sorter on each column, rows given in
// an order that neither column sorts to.
class TableColumnSorterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_rows = {FieldEntry(QStringLiteral("b"), QStringLiteral("2")), FieldEntry(QStringLiteral("c"), QStringLiteral("1")),
                  FieldEntry(QStringLiteral("a"), QStringLiteral("3"))};
        m_model.setColumnCount(2);
        for (FieldEntry& entry : m_rows) {
            auto* item = new QStandardItem(entry.getName());
            // The item keeps a pointer into m_rows, not a copy. The loop must therefore go by
            // reference, and the vector must not grow afterwards, since reallocation would leave
            // the pointers dangling.
            item->setData(QVariant::fromValue(&entry), Qt::UserRole);
            m_model.appendRow({item, new QStandardItem(entry.getValue())});
        }
        m_proxy.setSourceModel(&m_model);
        m_view.setModel(&m_proxy);
        m_byName = new TableColumnSorter(0, &m_view, &m_proxy, std::make_unique<NameValueComparator1<FieldEntry>>());
        m_byValue = new TableColumnSorter(1, &m_view, &m_proxy, std::make_unique<NameValueComparator2<FieldEntry>>());
    }

    QString names() const
    {
        QString shown;
        for (int row = 0; row < m_proxy.rowCount(); ++row)
            shown += m_proxy.index(row, 0).data().toString();
        return shown;
    }
    // Emits the header's signal directly, so the view need not be shown.
    void click(int column) { emit m_view.horizontalHeader()->sectionClicked(column); }
    QHeaderView* header() const { return m_view.horizontalHeader(); }

    // Declared first and so destroyed last, after the model whose items point into it.
    std::vector<FieldEntry> m_rows;
    QStandardItemModel m_model;
    SortingRowProxy m_proxy;
    QTableView m_view;
    TableColumnSorter* m_byName = nullptr;
    TableColumnSorter* m_byValue = nullptr;
};

TEST_F(TableColumnSorterTest, ClicksCycleAscendingDescendingUnsorted)
{
    EXPECT_EQ(m_byName->getDirection(), 0);
    EXPECT_EQ(names(), QStringLiteral("bca"));

    struct Step {
        int direction;
        const char* order;
        bool indicator;
    };
    // The third click removes the comparator, which brings back the source order "bca"; the fourth
    // starts the cycle again.
    const Step steps[] = {{1, "abc", true}, {-1, "cba", true}, {0, "bca", false}, {1, "abc", true}};
    for (const Step& s : steps) {
        click(0);
        EXPECT_EQ(m_byName->getDirection(), s.direction);
        EXPECT_EQ(names(), QString::fromLatin1(s.order)) << "direction " << s.direction;
        EXPECT_EQ(header()->isSortIndicatorShown(), s.indicator);
        if (s.indicator) {
            EXPECT_EQ(header()->sortIndicatorSection(), 0);
            EXPECT_EQ(header()->sortIndicatorOrder(), s.direction == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
            EXPECT_EQ(m_proxy.comparator(), m_byName);
        } else {
            EXPECT_EQ(m_proxy.comparator(), nullptr);
        }
    }
}

TEST_F(TableColumnSorterTest, OtherColumnStartsAscendingAndTakesTheIndicator)
{
    click(0);
    click(0);
    ASSERT_EQ(m_byName->getDirection(), -1);
    click(1);
    EXPECT_EQ(m_byValue->getDirection(), 1);
    EXPECT_EQ(m_proxy.comparator(), m_byValue);
    // Descending by name gave "cba" too, so the order alone would not prove the change of column;
    // the comparator and indicator checks do.
    EXPECT_EQ(names(), QStringLiteral("cba")); // values 1, 2, 3
    EXPECT_EQ(header()->sortIndicatorSection(), 1);
    EXPECT_EQ(header()->sortIndicatorOrder(), Qt::AscendingOrder);

    // Back on the first column the cycle starts afresh.
    click(0);
    // The name column stood at -1 when it was left; had it gone on from there, this click would
    // have given 0.
    EXPECT_EQ(m_byName->getDirection(), 1);
    EXPECT_EQ(names(), QStringLiteral("abc"));
}

TEST_F(TableColumnSorterTest, RowOfTheWrongTypeLeavesTheOrderAlone)
{
    // Row 1 now holds a string where the comparator looks for an entry pointer. Sorting must cope
    // without throwing or losing a row.
    m_model.item(1, 0)->setData(QVariant(QStringLiteral("not a row")), Qt::UserRole);
    EXPECT_NO_THROW(click(0));
    EXPECT_EQ(m_proxy.rowCount(), 3);
}

} // namespace
